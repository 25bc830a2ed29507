/*
 * Turns the arguments after the program name into RenderOptions in two passes. The first walks the
 * arguments once, sorting them into positionals and a map of option to value, stopping at the
 * first unknown, repeated or malformed option or at a help request, and listing the action options
 * in the order met. The second checks that exactly one action and at most one design were given,
 * then fills RenderOptions from the map and rejects options that do not fit the chosen action.
 * Every failure returns a ParsedArguments holding only an error text.
 */
#include "cli/render_options.h"

#include <QRegularExpression>

#include <map>

namespace yk::cli {

namespace {

// A whole number in the given range, nothing else (no sign, blanks or
// fraction).
std::optional<int> wholeNumber(const QString &text, int min, int max)
{
    // At most six digits keeps toInt far from overflow and rules out signs, blanks and fractions;
    // leading zeros pass, so "0300" reads as 300.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int v = text.toInt();
    if (v < min || v > max)
        return std::nullopt;
    return v;
}

std::optional<QSize> previewSize(const QString &text)
{
    // Either x, X or the multiplication sign separates the sides: "800x480" gives 800 by 480,
    // while "0x480" and "2001x10" fail the range check below.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,6})[xX×]([0-9]{1,6})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int w = m.captured(1).toInt();
    const int h = m.captured(2).toInt();
    if (w < 1 || h < 1 || w > RenderOptions::kMaxPreviewSide || h > RenderOptions::kMaxPreviewSide)
        return std::nullopt;
    return QSize(w, h);
}

// Options that need a value, given either as the next argument or after = in the same one.
const QStringList &valueOptions()
{
    static const QStringList names {"--data-dir", "--printer", "--out", "--dpi", "--preview",
        "--copies", "--write-design", "--batch"};
    return names;
}

// Options that must appear bare; a value after = is an error.
const QStringList &flagOptions()
{
    static const QStringList names {"--print", "--dump-design", "--layout", "--strict"};
    return names;
}

ParsedArguments failure(const QString &error)
{
    ParsedArguments r;
    r.error = error;
    return r;
}

} // namespace

ParsedArguments parseRenderArguments(const QStringList &arguments)
{
    std::map<QString, QString> given; // option -> value ("" for a flag)
    QStringList order; // the actions in the order given
    QStringList positional;

    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // Help wins only if it comes before any argument that fails: "--bogus --help" reports the
        // unknown option.
        if (arg == u"-h" || arg == u"--help") {
            ParsedArguments r;
            r.helpAsked = true;
            return r;
        }
        // A lone "-" is refused rather than taken as a design path; anything else without a
        // leading dash is positional.
        if (!arg.startsWith(u'-') || arg == u"-") {
            if (arg == u"-")
                return failure(QStringLiteral("不明なオプションです: %1").arg(arg));
            positional << arg;
            continue;
        }
        QString name = arg;
        std::optional<QString> value;
        const qsizetype eq = arg.indexOf(u'=');
        // Only long options split at =, and only with a name before it: "--out=a.png" gives --out
        // and a.png, while "--=x" stays whole and fails as unknown.
        if (arg.startsWith(u"--") && eq > 2) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
        }
        const bool takesValue = valueOptions().contains(name);
        if (!takesValue && !flagOptions().contains(name))
            return failure(QStringLiteral("不明なオプションです: %1").arg(name));
        if (takesValue && !value) {
            if (i + 1 >= arguments.size())
                return failure(QStringLiteral("%1 に値がありません。").arg(name));
            // The next argument is taken as the value even when it starts with a dash, so
            // "--printer -x" names a printer "-x".
            value = arguments[++i];
        }
        if (!takesValue && value)
            return failure(QStringLiteral("%1 は値をとりません。").arg(name));
        if (given.count(name))
            return failure(QStringLiteral("%1 が二度指定されています。").arg(name));
        // Flags are stored with an empty value; for them only presence in the map matters.
        given[name] = value.value_or(QString());
        // Only these options are actions; the rest modify one and are checked against it further
        // down.
        if (name == u"--out" || name == u"--print" || name == u"--dump-design"
            || name == u"--layout" || name == u"--write-design")
            order << name;
    }

    if (positional.size() > 1)
        return failure(QStringLiteral("デザインファイルは一つだけ指定してください: %1")
                           .arg(positional.join(QStringLiteral(", "))));
    if (order.isEmpty())
        return failure(QStringLiteral("出力の指定がありません。--out, --print, --dump-design, "
                                      "--layout, --write-design のどれかを指定してください。"));
    if (order.size() > 1)
        return failure(QStringLiteral("出力の指定は一つだけにしてください: %1")
                           .arg(order.join(QStringLiteral(", "))));

    RenderOptions o;
    // valueOf uses map::at, which throws for an absent key, so it is called only after has, or for
    // the action, whose option the first pass stored.
    auto has = [&given](const char *name) { return given.count(QString::fromLatin1(name)) > 0; };
    auto valueOf = [&given](const char *name) { return given.at(QString::fromLatin1(name)); };
    if (has("--data-dir")) {
        o.dataDir = valueOf("--data-dir");
        // An empty value, as from "--data-dir=", is refused because an empty field means the
        // default folder.
        if (o.dataDir.isEmpty())
            return failure(QStringLiteral("--data-dir に値がありません。"));
    }
    if (has("--printer")) {
        o.printer = valueOf("--printer");
        if (o.printer.isEmpty())
            return failure(QStringLiteral("--printer に値がありません。"));
    }
    o.design = positional.value(0);
    o.strict = has("--strict");
    if (has("--batch")) {
        o.batchFile = valueOf("--batch");
        if (o.batchFile.isEmpty())
            return failure(QStringLiteral("--batch に値がありません。"));
        // A batch goes into one PDF or to the printer, so --out must name a .pdf; "--out list.png
        // --batch l.csv" fails here.
        const bool pdf = order.front() == u"--out"
            && valueOf("--out").endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
        if ((!pdf && order.front() != u"--print") || has("--preview") || has("--copies"))
            return failure(
                QStringLiteral("--batch は --out FILE.pdf か --print と一緒に指定してください"
                               " (枚数は一覧の「枚数」の列)。"));
    }

    const QString action = order.front();
    if (action == u"--out") {
        o.outFile = valueOf("--out");
        if (o.outFile.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            o.format = OutFormat::Pdf;
        else if (o.outFile.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
            o.format = OutFormat::Png;
        else
            return failure(
                QStringLiteral("--out のファイル名は .pdf か .png で終わるようにしてください: %1")
                    .arg(o.outFile));
        // --preview turns an --out run into a screen picture, so the checks below see Preview, not
        // Out.
        o.action = has("--preview") ? RenderAction::Preview : RenderAction::Out;
    } else if (action == u"--print") {
        o.action = RenderAction::Print;
    } else if (action == u"--dump-design") {
        o.action = RenderAction::DumpDesign;
    } else if (action == u"--layout") {
        o.action = RenderAction::Layout;
    } else {
        // The only action left is --write-design, as the first pass admits no other into order.
        o.action = RenderAction::WriteDesign;
        o.outFile = valueOf("--write-design");
        if (o.outFile.isEmpty())
            return failure(QStringLiteral("--write-design に値がありません。"));
    }

    if (has("--preview")) {
        // Preview is set only for --out with --preview, so this rejects --preview beside --print
        // and beside a .pdf file.
        if (o.action != RenderAction::Preview || o.format != OutFormat::Png)
            return failure(QStringLiteral("--preview には --out FILE.png が必要です。"));
        const std::optional<QSize> size = previewSize(valueOf("--preview"));
        if (!size)
            return failure(QStringLiteral(
                "--preview は 幅x高さ (例 800x480、各 1 から %1) で指定してください: %2")
                               .arg(RenderOptions::kMaxPreviewSide)
                               .arg(valueOf("--preview")));
        o.previewSize = *size;
    }
    if (has("--dpi")) {
        // Out means --out without --preview, so --dpi cannot join a preview or a PDF.
        if (o.action != RenderAction::Out || o.format != OutFormat::Png)
            return failure(
                QStringLiteral("--dpi は印刷面の PNG 出力 (--out FILE.png) にだけ指定できます。"));
        o.dpi = wholeNumber(valueOf("--dpi"), RenderOptions::kMinDpi, RenderOptions::kMaxDpi);
        if (!o.dpi)
            return failure(QStringLiteral("--dpi は %1 から %2 の整数で指定してください: %3")
                               .arg(RenderOptions::kMinDpi)
                               .arg(RenderOptions::kMaxDpi)
                               .arg(valueOf("--dpi")));
    }
    if (has("--copies")) {
        // Copies only matter to a print; a batch already refused --copies above.
        if (o.action != RenderAction::Print)
            return failure(QStringLiteral("--copies は --print と一緒にだけ指定できます。"));
        o.copies = wholeNumber(
            valueOf("--copies"), RenderOptions::kMinCopies, RenderOptions::kMaxCopies);
        if (!o.copies)
            return failure(QStringLiteral("--copies は %1 から %2 の整数で指定してください: %3")
                               .arg(RenderOptions::kMinCopies)
                               .arg(RenderOptions::kMaxCopies)
                               .arg(valueOf("--copies")));
    }

    // Success is the only path that sets options; helpAsked stays false and error empty.
    ParsedArguments r;
    r.options = o;
    return r;
}

QString renderUsage()
{
    return QStringLiteral(
        "使い方:\n"
        "  yuikaza-render [--data-dir DIR] [--printer NAME] [DESIGN] --out FILE.pdf|FILE.png "
        "[--dpi N]\n"
        "  yuikaza-render [--data-dir DIR] [DESIGN] --preview WIDTHxHEIGHT --out FILE.png\n"
        "  yuikaza-render [--data-dir DIR] [--printer NAME] [DESIGN] --print [--copies N]\n"
        "  yuikaza-render [--data-dir DIR] [DESIGN] --dump-design | --layout | --write-design "
        "FILE\n"
        "  yuikaza-render [--data-dir DIR] [--printer NAME] [DESIGN] --batch LIST.csv --out "
        "FILE.pdf|--print\n"
        "\n"
        "  DESIGN          デザインファイル (NOSHI.DEF と同じ形式) またはパターンファイル "
        "(*.ptn)。\n"
        "                  省略するとデータフォルダの NOSHI.DEF。\n"
        "  --data-dir DIR  データフォルダ (省略時はゆいかざと同じ)。足りないファイルとフォルダは\n"
        "                  ゆいかざの起動時と同じように作ります (既存のものは変えません)。\n"
        "  --printer NAME  プリンタ一覧の名前またはシステムのプリンタ名 (省略時はプリンタ１)。\n"
        "  --out FILE      印刷面を PDF (ベクター) または PNG (プリンタの解像度か --dpi) に出力。\n"
        "  --preview WxH   プレビュー画面 (背景・ガイド・水引つき) を W×H の PNG に出力。\n"
        "  --print         ダイアログなしでプリンタに印刷 (--copies 省略時はデザインの部数)。\n"
        "  --dump-design   読み込んだデザインを JSON で表示。\n"
        "  --layout        用紙の寸法と各要素の位置 (プリンタのドット) を JSON で表示。\n"
        "  --write-design FILE  読み込んだデザインをバージョン 3 のデザインファイルに書き出す。\n"
        "  --strict        デザインの画像がデータフォルダにないか読めないときはエラーにする\n"
        "                  (省略時はその画像を知らせて、残りを描く)。\n"
        "  --batch LIST.csv  一覧の一行ごとにデザインへ名前などを入れて、一行一枚 (「枚数」の列が\n"
        "                  あればその枚数) を一つの PDF または一つの印刷にする。印刷できない行は\n"
        "                  理由を表示して飛ばし、そのときは終了コード 1。\n");
}

} // namespace yk::cli
