// SVG images: the program's image resources, their colouring by visual style,
// and image lists that draw them at one size through Qt Svg.
//
// Resources are named as the forms know them ("LOGO_LEFT", "MAINICON",
// "SVG_COLOR_N_53") and live under ":/rc/" (share/icons, built into the
// program). Images meant for recolouring give their colours as "fill:"
// declarations in style attributes, which SetNewSVGColor rewrites.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>
#include <vector>

#include "base/Exceptions.h"

namespace nv {

// A resource the program should carry is missing.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// The images of a visual style: "SVG_COLOR_N_53" (coloured, normal), "SVG_MONO_D_53"
// (monochrome, disabled) and so on; the monochrome ones are recoloured per style.
QString ThemeImageResource(bool colorIcons, bool disabled, int index);

// The main image list: three leading images, then the built-in entry icons
// (built-in icon n is image n + 3), then the database's own icons (custom icon n is image n + 123).
constexpr int kFirstBuiltinIconImage = 3;
constexpr int kFirstCustomIconImage = 123;
constexpr int BuiltinIconImage(int icon) {
    return icon + kFirstBuiltinIconImage;
}
constexpr int CustomIconImage(int icon) {
    return icon + kFirstCustomIconImage;
}

// The images of the storage module's main lists: 146 per icon set.
constexpr int kMainImageCount = 146;
// The freedesktop icon name that stands for main image index (empty where the
// desktop's icon themes have nothing fitting).
QString MainImageThemeName(int index);

// The images of the main window's entry lists as drawn here: the three
// leading images (high importance, low importance, expired) and the built-in
// entry icons. Null for other indexes (the database's own icons).
QString MainListResource(int imageIndex);
// The image at that index: from the installed source where it has one, else the drawing.
QIcon MainListIcon(int imageIndex);
// The main window installs its image lists here (an empty function removes them).
void SetMainImageSource(std::function<QIcon(int imageIndex)> source);

// The bytes of an image resource. Raises EResNotFound when there is none of that name.
QByteArray ReadResourceText(const QString& name);
bool ResourceExists(const QString& name);

// Replaces the value of every "fill:" declaration (the text up to the next ";")
// by newColor, leaving values that are "none"; a "fill:" without a ";" after it ends the work.
void SetNewSVGColor(QString& svg, const QString& newColor);

// The colour that monochrome images take under a visual style ("#fafafa" on the
// dark ones); empty where they keep their drawn colour. Style names ignore case.
QString MonochromeColorForTheme(const QString& theme);

// The SVG drawn into a pixmap of size logical pixels at the device pixel ratio,
// keeping its aspect ratio; a null pixmap when the SVG is not valid.
QPixmap RenderSvg(const QByteArray& svg, QSize size, qreal devicePixelRatio);
// An icon drawn from the SVG at whatever size it is shown; Qt derives the disabled look.
QIcon SvgIcon(const QByteArray& svg);
// The desktop icon theme's icon of that freedesktop name when the theme has it, else the SVG.
QIcon ThemeIconOr(const QString& freedesktopName, const QByteArray& svg);

// An ordered list of SVG images shown at one size. A linked list shows the
// images of its source at a size of its own, following every change of the source.
class TSvgImageList : public QObject {
    Q_OBJECT
public:
    explicit TSvgImageList(QObject* parent = nullptr, TSvgImageList* source = nullptr);

    QSize Size() const { return FSize; }
    void SetSize(QSize size);
    TSvgImageList* Source() const { return FSource; }

    // Item access goes to the source of a linked list.
    int Count() const;
    int Add(const QString& svg);  // the new image's index
    void Clear();
    QString Svg(int index) const;  // empty outside 0..Count()-1
    void SetSvg(int index, const QString& svg);
    // The desktop icon theme's icon of that freedesktop name stands in for the
    // image where the theme has one (with symbolic, its "-symbolic" form first).
    void SetThemeName(int index, const QString& name, bool symbolic = false);
    // Theme icons of the list show in their disabled look (the list holds disabled images).
    bool DisabledLook() const { return Root()->FDisabledLook; }
    void SetDisabledLook(bool value) { Root()->FDisabledLook = value; }

    // The image at the list's size; a null icon or pixmap outside 0..Count()-1.
    QIcon Icon(int index) const;
    QPixmap Pixmap(int index, qreal devicePixelRatio = 1.0) const;

    // Changes between BeginUpdate and the matching EndUpdate signal Changed once.
    void BeginUpdate();
    void EndUpdate();

    // A number the owner keeps with the list (the colour it was last given).
    qint64 Tag() const { return FTag; }
    void SetTag(qint64 tag) { FTag = tag; }

signals:
    void Changed();

private:
    TSvgImageList* Root();
    const TSvgImageList* Root() const;
    void MarkChanged();

    // The desktop theme's icon for the image; null when the theme has none.
    QIcon ThemeIcon(int index) const;

    struct TThemeName {
        QString Name;
        bool Symbolic = false;
    };

    TSvgImageList* FSource;
    QSize FSize{16, 16};
    std::vector<QString> FItems;
    std::vector<TThemeName> FThemeNames;  // beside FItems
    bool FDisabledLook = false;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
    qint64 FTag = 0;
};

// Recolours every image of the list (see SetNewSVGColor on a text). The colour
// is kept in the list's Tag; giving a list the colour it already has costs nothing.
// An image whose text cannot be changed is skipped.
void SetNewSVGColor(TSvgImageList& list, const QString& newColor);

}  // namespace nv
