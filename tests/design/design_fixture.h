#pragma once
// What the design tests share: a reading context with recent lists and
// default faces, a design with a distinct value in every field, and the
// record of a design as lines.

#include "design/design_record.h"
#include "platform/code_page.h"
#include "support/scripted_messages.h"

#include <QStringList>

#include <array>

namespace yk::test {

struct DesignFixture {
    std::array<catalog::PaperDef, 4> papers {};
    QStringList inscriptions {QStringLiteral("御祝"), QStringLiteral("御中元"),
        QStringLiteral("御歳暮"), QStringLiteral("寿")};
    design::DefaultFaces faces {QStringLiteral("@表書体"), QStringLiteral("@名前体"),
        QStringLiteral("@添書体"), QStringLiteral("@自由体")};
    ScriptedMessages messages;
    // Every photo loads unless a test says otherwise.
    std::function<bool(const QString &)> loadPhoto = [](const QString &) { return true; };
    QString photoFolder = QStringLiteral("/nonexistent/NPICT");

    DesignFixture()
    {
        for (int k = 0; k < 4; ++k) {
            catalog::PaperDef &p = papers[static_cast<size_t>(k)];
            p.name = QStringLiteral("最近%1").arg(k);
            p.maker = QStringLiteral("メーカー%1").arg(k);
            p.width = static_cast<int16_t>(200 + k);
            p.height = static_cast<int16_t>(300 + k);
            p.printerName = QStringLiteral("printer%1").arg(k);
        }
    }

    design::DesignReadContext context()
    {
        return {papers, inscriptions, faces, photoFolder, messages, loadPhoto};
    }

    // A fresh design as start-up has it before NOSHI.DEF.
    design::SheetDesign freshDesign() const
    {
        design::SheetDesign d;
        d.applyDefaultFaces(faces);
        return d;
    }

    design::DesignReadResult read(const QStringList &lines, design::SheetDesign &d)
    {
        platform::TextFileReader in(bytesOf(lines));
        return design::readDesign(in, d, context());
    }

    static QByteArray bytesOf(const QStringList &lines)
    {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += platform::toSjis(line) + "\r\n";
        return bytes;
    }

    static QStringList linesOf(const QByteArray &bytes)
    {
        QStringList lines = platform::fromSjis(bytes).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines;
    }

    static QStringList recordOf(const design::SheetDesign &d)
    {
        platform::TextFileWriter out;
        design::writeDesign(out, d);
        return linesOf(out.bytes());
    }
};

// A design in which every field holds a value other than its default, each
// different from the others where it can be.
design::SheetDesign distinctDesign(const std::array<catalog::PaperDef, 4> &papers);

} // namespace yk::test
