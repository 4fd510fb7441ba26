/*
 * Turns SVG text into icons and pixmaps, and finds that text in the program's resources or in
 * image lists. Icons made here carry an engine that draws the SVG on demand at the requested size
 * and caches the result. An image list can be linked to a source list: the images and theme names
 * then live in the list at the end of that chain, while each list keeps its own size. Changes are
 * announced by a signal that travels from source to linked lists and can be held back during an
 * update. Desktop theme icons take precedence over the SVG where a name is set and the theme has
 * it.
 */
#include "gui/SvgImages.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace nv {

namespace {

QString ResourcePath(const QString& name) {
    return QStringLiteral(":/rc/") + name;
}

// Draws its SVG at the size asked for, so the icon stays sharp at any size and scale.
class TSvgIconEngine : public QIconEngine {
public:
    explicit TSvgIconEngine(QByteArray svg) : FSvg(std::move(svg)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // On a high-density screen the pixmap needs more pixels than the rectangle has units. A
        // painter without a device counts as scale 1.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, dpr));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The one place where the engine draws; paint and pixmap both come here. The on/off state is
    // ignored because both look the same.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        // Holds whatever makes two pictures differ here: 16 by 16 at scale 2 in normal mode is
        // "16x16@2/0". A new influence on the drawing must be added to the key.
        const QString key = QStringLiteral("%1x%2@%3/%4").arg(size.width()).arg(size.height()).arg(scale).arg(mode);
        if (auto it = FCache.constFind(key); it != FCache.constEnd()) return *it;
        QPixmap pix = RenderSvg(FSvg, size, scale);
        // Disabled, active and selected looks are derived from the normal picture by the
        // application's style, which needs an application object.
        if (!pix.isNull() && mode != QIcon::Normal && qApp) {
            QStyleOption opt;
            opt.palette = QApplication::palette();
            pix = QApplication::style()->generatedIconPixmap(mode, pix, &opt);
        }
        // A null pixmap is stored as well, so an SVG that cannot be drawn is not parsed again for
        // the same key.
        FCache.insert(key, pix);
        return pix;
    }

    // Any size can be drawn, so the size asked for is the size delivered.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // The copy shares the SVG but starts with an empty cache. The caller owns it.
    QIconEngine* clone() const override { return new TSvgIconEngine(FSvg); }
    QString key() const override { return QStringLiteral("nv-svg"); }
    bool isNull() override { return FSvg.isEmpty(); }

private:
    QByteArray FSvg;
    QHash<QString, QPixmap> FCache;
};

}  // namespace

// The included rows must stand in the order of the image indexes. An index outside the table gives
// an empty name.
QString MainImageThemeName(int index) {
    static const char* const names[kMainImageCount] = {
#include "MainImageThemeNames.inc"
    };
    if (index < 0 || index >= kMainImageCount) return {};
    return QLatin1String(names[index]);
}

// The first images have fixed names, and the built-in icons follow, numbered from 1: index
// kFirstBuiltinIconImage gives ICO_1. Custom icons and negative indexes have no resource and give
// an empty name.
QString MainListResource(int imageIndex) {
    static const char* const leading[] = {"IML_124", "IML_130", "IML_123"};
    if (imageIndex >= 0 && imageIndex < kFirstBuiltinIconImage) return QLatin1String(leading[imageIndex]);
    if (imageIndex >= kFirstBuiltinIconImage && imageIndex < kFirstCustomIconImage)
        return QStringLiteral("ICO_%1").arg(imageIndex - kFirstBuiltinIconImage + 1);
    return {};
}

namespace {
// A static inside a function is created on first use, so it is ready whenever a caller comes. The
// reference lets SetMainImageSource replace it.
std::function<QIcon(int)>& MainImageSource() {
    static std::function<QIcon(int)> source;
    return source;
}
}  // namespace

void SetMainImageSource(std::function<QIcon(int)> source) {
    MainImageSource() = std::move(source);
}

// The installed source is asked first. A null icon from it means that it has none for this index,
// and the built-in resource is used instead.
QIcon MainListIcon(int imageIndex) {
    if (const auto& source = MainImageSource()) {
        QIcon icon = source(imageIndex);
        if (!icon.isNull()) return icon;
    }
    const QString name = MainListResource(imageIndex);
    // ReadResourceText throws for a missing resource, so existence is tested first and the caller
    // gets a null icon.
    if (name.isEmpty() || !ResourceExists(name)) return {};
    return SvgIcon(ReadResourceText(name));
}

// Colour icons, not disabled, index 12 give SVG_COLOR_N_12.
QString ThemeImageResource(bool colorIcons, bool disabled, int index) {
    return QStringLiteral("SVG_%1_%2_%3")
        .arg(QLatin1String(colorIcons ? "COLOR" : "MONO"), QLatin1String(disabled ? "D" : "N"))
        .arg(index);
}

bool ResourceExists(const QString& name) {
    return QFile::exists(ResourcePath(name));
}

QByteArray ReadResourceText(const QString& name) {
    QFile f(ResourcePath(name));
    if (!f.open(QIODevice::ReadOnly)) throw EResNotFound("Resource " + name.toStdString() + " not found");
    return f.readAll();
}

// Works on the text and does not parse the SVG. With "#010101", "fill:none;fill:red;" becomes
// "fill:none;fill:#010101;".
void SetNewSVGColor(QString& svg, const QString& newColor) {
    static const QString kFill = QStringLiteral("fill:");
    qsizetype pos = svg.indexOf(kFill);
    while (pos >= 0) {
        const qsizetype start = pos + kFill.size();
        // A value is recognised by its closing semicolon; the search ends when no semicolon
        // follows.
        const qsizetype end = svg.indexOf(u';', start);
        if (end < 0) break;
        qsizetype next = end;
        // "none" marks an area that is not painted, and colouring it would cover what lies behind.
        if (svg.mid(start, end - start).trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) != 0) {
            svg.replace(start, end - start, newColor);
            // The text may have changed length, so the search goes on behind the new colour and
            // not at the old end.
            next = start + newColor.size();
        }
        pos = svg.indexOf(kFill, next);
    }
}

// Theme names are compared without regard to case. An empty result means that no colour is set for
// this theme.
QString MonochromeColorForTheme(const QString& theme) {
    auto is = [&](const char* name) { return theme.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("London") || is("Glossy") || is("Dark")) return QStringLiteral("#fafafa");
    if (is("Longyearbyen")) return QStringLiteral("#fefefe");
    if (is("Metropolis") || is("Sky") || is("Light")) return QStringLiteral("#010101");
    return {};
}

// Gives a null pixmap for an unreadable SVG or an empty size. The size is in logical units: 16 by
// 16 at ratio 2 makes a pixmap of 32 by 32 pixels.
QPixmap RenderSvg(const QByteArray& svg, QSize size, qreal devicePixelRatio) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || size.isEmpty()) return {};
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPixmap pix(size * devicePixelRatio);
    pix.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is changed and returned.
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(pix.size())));
    }
    // Set after drawing: set earlier, it would make the painter scale its coordinates, and the
    // rectangle above is given in real pixels.
    pix.setDevicePixelRatio(devicePixelRatio);
    return pix;
}

// The icon takes ownership of the engine.
QIcon SvgIcon(const QByteArray& svg) {
    return QIcon(new TSvgIconEngine(svg));
}

QIcon ThemeIconOr(const QString& freedesktopName, const QByteArray& svg) {
    if (!freedesktopName.isEmpty() && QIcon::hasThemeIcon(freedesktopName)) return QIcon::fromTheme(freedesktopName);
    return SvgIcon(svg);
}

TSvgImageList::TSvgImageList(QObject* parent, TSvgImageList* source) : QObject(parent), FSource(source) {
    // Passes the source's signal on, so users of a linked list hear of changes made further up the
    // chain.
    if (FSource) connect(FSource, &TSvgImageList::Changed, this, &TSvgImageList::Changed);
}

// Follows the sources to the list that holds the images. Adding, replacing or clearing through a
// linked list therefore changes the images for every list on that source.
TSvgImageList* TSvgImageList::Root() {
    return FSource ? FSource->Root() : this;
}

const TSvgImageList* TSvgImageList::Root() const {
    return FSource ? FSource->Root() : this;
}

// The size belongs to this list alone and is not taken from the source.
void TSvgImageList::SetSize(QSize size) {
    if (size == FSize) return;
    FSize = size;
    MarkChanged();
}

int TSvgImageList::Count() const {
    return static_cast<int>(Root()->FItems.size());
}

int TSvgImageList::Add(const QString& svg) {
    TSvgImageList* root = Root();
    root->FItems.push_back(svg);
    // Keeps one theme name per image, empty at first, so that both vectors share the same index.
    // Clear empties them together for the same reason.
    root->FThemeNames.emplace_back();
    root->MarkChanged();
    return static_cast<int>(root->FItems.size()) - 1;
}

void TSvgImageList::Clear() {
    TSvgImageList* root = Root();
    if (root->FItems.empty()) return;
    root->FItems.clear();
    root->FThemeNames.clear();
    root->MarkChanged();
}

QString TSvgImageList::Svg(int index) const {
    const auto& items = Root()->FItems;
    if (index < 0 || index >= static_cast<int>(items.size())) return {};
    return items[static_cast<size_t>(index)];
}

void TSvgImageList::SetSvg(int index, const QString& svg) {
    TSvgImageList* root = Root();
    if (index < 0 || index >= static_cast<int>(root->FItems.size())) return;
    root->FItems[static_cast<size_t>(index)] = svg;
    root->MarkChanged();
}

void TSvgImageList::SetThemeName(int index, const QString& name, bool symbolic) {
    TSvgImageList* root = Root();
    if (index < 0 || index >= static_cast<int>(root->FThemeNames.size())) return;
    root->FThemeNames[static_cast<size_t>(index)] = {name, symbolic};
    root->MarkChanged();
}

// A symbolic name is tried with its suffix first and plain second. Null means that the caller
// should use the SVG.
QIcon TSvgImageList::ThemeIcon(int index) const {
    const auto& names = Root()->FThemeNames;
    if (index < 0 || index >= static_cast<int>(names.size())) return {};
    const TThemeName& t = names[static_cast<size_t>(index)];
    if (t.Name.isEmpty()) return {};
    if (t.Symbolic) {
        const QString symbolic = t.Name + QLatin1String("-symbolic");
        if (QIcon::hasThemeIcon(symbolic)) return QIcon::fromTheme(symbolic);
    }
    return QIcon::hasThemeIcon(t.Name) ? QIcon::fromTheme(t.Name) : QIcon();
}

// An image without SVG text gives a null icon even if a theme name is set for it.
QIcon TSvgImageList::Icon(int index) const {
    const QString svg = Svg(index);
    if (svg.isEmpty()) return {};
    const QIcon theme = ThemeIcon(index);
    if (theme.isNull()) return SvgIcon(svg.toUtf8());
    if (!DisabledLook()) return theme;
    QIcon disabled;
    // The pictures drawn in disabled mode are stored as the icon's normal ones, so it looks
    // disabled even on an enabled control. The sizes cover common icon sizes, as this icon has no
    // engine that draws on demand.
    for (int side : {16, 22, 24, 32, 48, 64}) disabled.addPixmap(theme.pixmap(QSize(side, side), QIcon::Disabled));
    return disabled;
}

QPixmap TSvgImageList::Pixmap(int index, qreal devicePixelRatio) const {
    const QString svg = Svg(index);
    if (svg.isEmpty()) return {};
    const QIcon theme = ThemeIcon(index);
    if (!theme.isNull()) return theme.pixmap(FSize, devicePixelRatio, DisabledLook() ? QIcon::Disabled : QIcon::Normal);
    return RenderSvg(svg.toUtf8(), FSize, devicePixelRatio);
}

void TSvgImageList::BeginUpdate() {
    ++FUpdateCount;
}

// Calls may be nested, and only the last one sends the signal, and only if something changed. A
// call without a matching BeginUpdate is ignored.
void TSvgImageList::EndUpdate() {
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0 && FChangedInUpdate) {
        // Cleared before the signal, so a receiver that starts its own update begins with a clean
        // state.
        FChangedInUpdate = false;
        emit Changed();
    }
}

// Methods that alter images call this on the root list, so there the root's update count decides;
// SetSize uses the count of its own list.
void TSvgImageList::MarkChanged() {
    if (FUpdateCount > 0)
        FChangedInUpdate = true;
    else
        emit Changed();
}

// Recolours every image unless the list already has this colour. Tag holds the last colour as a
// number: "#fafafa" is read as hexadecimal and becomes 16448250.
void SetNewSVGColor(TSvgImageList& list, const QString& newColor) {
    list.BeginUpdate();
    // The colour as a number: "#" means hexadecimal, as "$" does.
    QString number = newColor;
    number.replace(u'#', u'$');
    bool ok = false;
    qint64 color = 0;
    if (number.startsWith(u'$'))
        color = number.mid(1).toLongLong(&ok, 16);
    else if (number.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        color = number.mid(2).toLongLong(&ok, 16);
    else
        color = number.toLongLong(&ok, 10);
    // Text that is not a number counts as 0, so it leaves a list whose Tag is 0 unchanged.
    if (!ok) color = 0;
    if (color != list.Tag()) {
        list.SetTag(color);
        for (int i = 0; i < list.Count(); ++i) {
            QString svg = list.Svg(i);
            // The SVG receives the colour text as given; the number serves only for the
            // comparison.
            SetNewSVGColor(svg, newColor);
            list.SetSvg(i, svg);
        }
    }
    list.EndUpdate();
}

}  // namespace nv
