/*
 * Reads a design file, or NOSHI.DEF, over a fresh design built from the settings, with the paper
 * catalogue and recent lists as the read context. loadDesignFile reads the whole file first and
 * chooses the pattern or record reader from its opening bytes. It tells the operator when the file
 * cannot be read or a record is damaged, then finds the paper again in the catalogue.
 * readLastDesign does the same for the start-up design without refusing a damaged file. It falls
 * back to the first recent paper.
 */
#include "sheet/design_files.h"

#include "design/design_record.h"
#include "design/last_design_file.h"
#include "design/pattern_file.h"
#include "platform/file_check.h"
#include "platform/text_file.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace yk::sheet {

std::optional<LoadedDesign> loadDesignFile(
    const ShopData &data, const QString &path, core::Messages &messages)
{
    QString reason;
    const std::optional<QByteArray> bytes = platform::readWholeFile(path, &reason);
    // The reason readWholeFile gives is appended to the message, and nothing is returned.
    if (!bytes) {
        messages.tell(QStringLiteral("デザインファイル [%1] を読めません。%2")
                          .arg(QDir::toNativeSeparators(path), reason),
            core::applicationTitle(), core::MessageIcon::Error);
        return std::nullopt;
    }

    LoadedDesign loaded;
    loaded.path = path;
    // Starting from a fresh design means every field the file does not set keeps its value from
    // the settings.
    loaded.design = freshDesign(data.settings);
    design::SheetDesign &d = loaded.design;

    // The recent inscriptions only stand in for the inscription until the
    // record's own text is read.
    const QStringList recentInscriptions = data.recentInscriptions.entries();
    const design::DefaultFaces faces = defaultFaces(data.settings);
    design::DesignReadContext context {
        data.recentPapers.entries(), recentInscriptions, faces, data.paths.npict(), messages};
    // The callback captures `loaded` by reference so it can record missingPhoto while the reader
    // runs; it must not outlive this call.
    context.loadPhoto = [&loaded](const QString &photoPath) {
        QFile photo;
        const bool loads
            = platform::openDataFile(photo, photoPath, platform::kMaxPictureFileBytes).readable()
            && QImageReader(&photo).canRead();
        // missingPhoto is set only when the design being read has its photo switched on at that
        // point, so an unreadable photo that is switched off goes unreported.
        if (!loads && loaded.design.photoOn())
            loaded.missingPhoto = QFileInfo(photoPath).fileName();
        return loads;
    };

    if (design::startsAsPatternFile(*bytes)) {
        loaded.kind = DesignFileKind::Pattern;
        const design::PatternFileResult r = design::readPatternFile(path, d, context);
        // No message is added here when the pattern reader fails.
        if (!r.ok())
            return std::nullopt;
        loaded.version = r.record.version;
    } else {
        loaded.kind = DesignFileKind::Record;
        platform::TextFileReader in(*bytes);
        // Undecodable bytes are reported, but the record is still read.
        design::reportUndecodable(in, path, messages);
        const design::DesignReadResult r = design::readDesign(in, d, context);
        switch (r.status) {
        case design::DesignReadStatus::Complete:
            break;
        case design::DesignReadStatus::VersionRejected:
            return std::nullopt; // the reader told the operator
        case design::DesignReadStatus::Damaged:
            messages.tell(QStringLiteral("デザインファイル [%1] の %2 行目が読めません。")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(r.damagedLine),
                QStringLiteral("ファイル異常"), core::MessageIcon::Error);
            return std::nullopt;
        }
        loaded.version = r.version;
    }

    // The index is looked up from the name and maker as the file gave them, before
    // findCurrentPaper runs.
    loaded.catalogueIndex = data.papers.find(d.currentPaper.name, d.currentPaper.maker);
    d.findCurrentPaper(data.papers);
    return loaded;
}

design::SheetDesign readLastDesign(const ShopData &data, core::Messages &messages)
{
    design::SheetDesign d = freshDesign(data.settings);
    const QStringList recentInscriptions = data.recentInscriptions.entries();
    const design::DefaultFaces faces = defaultFaces(data.settings);
    const design::DesignReadContext context {
        data.recentPapers.entries(), recentInscriptions, faces, data.paths.npict(), messages};
    design::loadLastDesign(data.paths.file(QStringLiteral("NOSHI.DEF")), d, context);
    // Short-circuit: findCurrentPaper runs only when no recent-paper slot was chosen, and the
    // first recent paper is taken only when that search also fails.
    if (d.paperSlot < 0 && !d.findCurrentPaper(data.papers))
        d.chooseRecentPaper(0, data.recentPapers.at(0));
    return d;
}

} // namespace yk::sheet
