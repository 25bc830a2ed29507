#include "core/program_state.h"

#include "core/settings_file.h"
#include "design/last_design_file.h"

namespace yk::core {

design::DefaultFaces defaultFaces(const AppSettings &settings)
{
    return {settings.omoteDefaultFont, settings.namesDefaultFont, settings.soeDefaultFont,
            settings.freeDefaultFont};
}

DesignInks designInks(const design::SheetDesign &d)
{
    using design::TextElement;
    auto ink = [&d](TextElement e) { return d.style(e).colorIndex; };
    return {ink(TextElement::Omote),   ink(TextElement::Names), ink(TextElement::Address),
            ink(TextElement::Company), ink(TextElement::Title), ink(TextElement::Furigana),
            ink(TextElement::Soe),     ink(TextElement::Free)};
}

namespace {

Outcome readSettingsAndPapers(ProgramState &state, const AppPaths &paths, Messages &messages)
{
    loadSettings(paths.file(settingsFileName()), state.settings, messages);
    return state.papers.load(paths.file(QStringLiteral("PAPER.SDT")), messages);
}

void readLastState(ProgramState &state, const AppPaths &paths, Messages &messages)
{
    state.recentPapers.load(paths.file(QStringLiteral("paper.his")), state.papers);

    design::SheetDesign &d = state.design;
    const design::DefaultFaces faces = defaultFaces(state.settings);
    d.applyDefaultFaces(faces);
    d.centerMode = state.settings.defaultCenterMode;
    d.itemSpacing = state.settings.defaultItemSpacing;
    d.resetOffsets();
    design::DesignReadContext context{state.recentPapers.entries(), state.recentInscriptions,
                                      faces, paths.npict(), messages};
    design::loadLastDesign(paths.file(QStringLiteral("NOSHI.DEF")), d, context);
    // A design that chose no recent paper names its paper only; the sizes
    // come from the catalogue. A paper the catalogue no longer has would
    // leave a sheet of no size: the first recent paper is chosen instead.
    if (d.paperSlot < 0 && !d.findCurrentPaper(state.papers))
        d.chooseRecentPaper(0, state.recentPapers.at(0));
}

// The old file stays whole (files are replaced, never rewritten in place),
// but what this run changed is lost: the operator must hear of it.
void tellWriteFailed(Messages &messages, const QString &fileName, const QString &error)
{
    QString text = QStringLiteral("ファイル [%1] に書き込めませんでした。").arg(fileName);
    if (!error.isEmpty())
        text += u'\n' + error;
    messages.tell(text, QStringLiteral("ファイル異常"), MessageIcon::Error);
}

} // namespace

void addDataFileSteps(MainWindowSteps &steps, ProgramState &state, const AppPaths &paths,
                      Messages &messages)
{
    steps.readSettingsAndCatalogues.push_back(
        [&state, &paths, &messages] { return readSettingsAndPapers(state, paths, messages); });
    steps.readLastState.push_back([&state, &paths, &messages] {
        readLastState(state, paths, messages);
        return Outcome::Continue;
    });
    steps.writeOnUnload.push_back([&state, &paths, &messages] {
        QString error;
        if (!state.recentPapers.save(paths.file(QStringLiteral("paper.his")), &error))
            tellWriteFailed(messages, QStringLiteral("paper.his"), error);
    });
    steps.writeOnUnload.push_back([&state, &paths, &messages] {
        QString error;
        if (!design::saveLastDesign(paths.file(QStringLiteral("NOSHI.DEF")), state.design, &error))
            tellWriteFailed(messages, QStringLiteral("NOSHI.DEF"), error);
    });
}

} // namespace yk::core
