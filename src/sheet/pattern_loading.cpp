#include "sheet/pattern_loading.h"

namespace yk::sheet {

void applyLoadedPattern(SheetDocument &doc, const design::SheetDesign &loaded)
{
    const bool redraw = doc.redrawEnabled();
    doc.setRedrawEnabled(false);
    {
        // The recent papers change under the buttons; no paper change may
        // run for it.
        SheetDocument::Suspension loading(doc);
        doc.setDesign(loaded);
        design::SheetDesign &d = doc.editDesign();
        ShopData &data = doc.data();
        d.findCurrentPaper(data.papers);
        data.recentPapers.pushCurrent(d.currentPaper);
        d.chooseRecentPaper(0, data.recentPapers.at(0));
    }
    doc.applyDesignToPrinter();
    if (doc.design().hasOmote)
        doc.applyInscription(doc.design().omoteText);
    doc.setRedrawEnabled(redraw);
    // Every size fitted, the logo's scale and size, the background built
    // again, one repaint.
    doc.layOutAll();
}

} // namespace yk::sheet
