/*
 * Builds the list of typefaces the font-list dialog offers. It reads the alias entries of the
 * program's fontconfig file and asks fontconfig for every installed outline face that covers
 * Japanese. A face is offered only when HarfBuzz finds a vertical GSUB feature in it. Aliases come
 * first, each shown with the installed face that stands for it, then the installed faces under
 * their Japanese name. A name offered once is skipped afterwards.
 */
#include "platform/face_catalogue.h"

#include "core/app_paths.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb.h>

#include <vector>

namespace yk::platform {

namespace {

// One alias entry: the name designs use, and the first family its accept list gives.
struct Alias {
    QString name;
    QString face;
};

// <alias><family>NAME</family><accept><family>FACE</family></accept></alias>
QList<Alias> aliasesOf(const QString &configFile)
{
    QList<Alias> aliases;
    QFile file(configFile);
    if (!file.open(QIODevice::ReadOnly))
        return aliases;
    QXmlStreamReader xml(&file);
    Alias current;
    bool inAlias = false;
    bool inAccept = false;
    // A flat scan of the file: the first family outside accept becomes the name and the first
    // inside becomes the face; later families are ignored. An alias lacking either is dropped, and
    // a file that cannot be opened gives an empty list.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("alias")) {
                inAlias = true;
                current = Alias();
            } else if (inAlias && xml.name() == QLatin1String("accept")) {
                inAccept = true;
            } else if (inAlias && xml.name() == QLatin1String("family")) {
                // readElementText consumes the family's end element, so the end-element branch
                // below only ever sees accept and alias.
                const QString family = xml.readElementText().trimmed();
                if (inAccept && current.face.isEmpty())
                    current.face = family;
                else if (!inAccept && current.name.isEmpty())
                    current.name = family;
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("accept")) {
                inAccept = false;
            } else if (xml.name() == QLatin1String("alias")) {
                inAlias = false;
                if (!current.name.isEmpty() && !current.face.isEmpty())
                    aliases << current;
            }
        }
    }
    return aliases;
}

// names keeps every family fontconfig lists for the face, in its order; index picks the face
// inside a collection file.
struct Installed {
    QString family; // the Japanese name when the face has one
    QStringList names;
    QString file;
    int index = 0;
};

std::vector<Installed> installedJapaneseFaces(FcConfig *config)
{
    std::vector<Installed> faces;
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcLangSet *ja = FcLangSetCreate();
    FcLangSetAdd(ja, reinterpret_cast<const FcChar8 *>("ja"));
    FcPatternAddLangSet(pattern, FC_LANG, ja);
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FILE, FC_INDEX, nullptr);
    FcFontSet *set = FcFontList(config, pattern, objects);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcPattern *font = set->fonts[i];
        Installed face;
        FcChar8 *file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        face.file = QFile::decodeName(reinterpret_cast<const char *>(file));
        FcPatternGetInteger(font, FC_INDEX, 0, &face.index);
        FcChar8 *family = nullptr;
        // FC_FAMILY and FC_FAMILYLANG share positions: the nth language tags the nth family, and a
        // family tagged "ja" becomes the shown family.
        for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char *>(family));
            face.names << name;
            FcChar8 *lang = nullptr;
            if (FcPatternGetString(font, FC_FAMILYLANG, n, &lang) == FcResultMatch
                && qstrcmp(reinterpret_cast<const char *>(lang), "ja") == 0)
                face.family = name;
        }
        // With no family tagged Japanese, the first listed one is used; a face with no family at
        // all is left out.
        if (face.family.isEmpty() && !face.names.isEmpty())
            face.family = face.names.first();
        if (!face.family.isEmpty())
            faces.push_back(face);
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcLangSetDestroy(ja);
    FcPatternDestroy(pattern);
    return faces;
}

bool neverOffered(const QString &name)
{
    return name.startsWith(u'@')
        || name.compare(QLatin1String("FixedSys"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Terminal"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool hasVerticalForms(const QString &file, int index)
{
    hb_blob_t *blob = hb_blob_create_from_file(QFile::encodeName(file).constData());
    hb_face_t *face = hb_face_create(blob, unsigned(index));
    // At most 256 feature tags are read; count comes back holding the number actually written.
    hb_tag_t tags[256];
    unsigned count = 256;
    hb_ot_layout_table_get_feature_tags(face, HB_OT_TAG_GSUB, 0, &count, tags);
    bool vertical = false;
    for (unsigned i = 0; i < count; ++i)
        vertical = vertical || tags[i] == HB_TAG('v', 'e', 'r', 't')
            || tags[i] == HB_TAG('v', 'r', 't', '2');
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return vertical;
}

QList<OfferedFace> offeredFaces()
{
    // A fresh default configuration is loaded here and destroyed once the list is read.
    FcConfig *config = FcInitLoadConfigAndFonts();
    const std::vector<Installed> installed = installedJapaneseFaces(config);
    FcConfigDestroy(config);

    QList<OfferedFace> offered;
    QSet<QString> taken;
    auto offer = [&](const QString &name, const QString &shown) {
        if (neverOffered(name) || taken.contains(name))
            return;
        taken.insert(name);
        offered.append({name, shown});
    };
    const QString configFile = core::resourceFolder() + QStringLiteral("/fonts/yuikaza-fonts.conf");
    // For each alias, installed faces are tried in fontconfig's order. The first one that lists
    // the alias's face and has vertical forms gives the shown text, and later faces are not
    // checked. An alias with no such face is not offered.
    for (const Alias &alias : aliasesOf(configFile))
        for (const Installed &face : installed)
            if (face.names.contains(alias.face) && hasVerticalForms(face.file, face.index)) {
                offer(alias.name, QStringLiteral("%1 (%2)").arg(alias.name, face.family));
                break;
            }
    // Names already taken are skipped before hasVerticalForms so their font files are not opened
    // again.
    for (const Installed &face : installed)
        if (!taken.contains(face.family) && hasVerticalForms(face.file, face.index))
            offer(face.family, face.family);
    return offered;
}

} // namespace yk::platform
