/*
 * Checks how SVG drawings are recoloured, listed and rendered, with no storage module involved. A
 * style name gives a colour, SetNewSVGColor writes it into a single text or a whole list, and
 * lists linked to a source show the source's images at their own size. The last test makes sure
 * that the resources the forms rely on exist, parse and render.
 */
#include "gui/SvgImages.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSvgRenderer>

using namespace nv;

TEST(SvgImages, SetNewSVGColorOnText) {
    // A fill changes only when a ";" ends its value. The value none is recognised in any case and
    // with spaces around it, and stays, since colouring it would fill an area meant to be empty.
    // fill-rule is a different property and must not match.
    const struct {
        const char *in, *out;
    } cases[] = {
        {"<path style=\"fill:#123456;stroke:#000\"/>", "<path style=\"fill:#fafafa;stroke:#000\"/>"},
        {"fill:none;fill:red;fill: NONE ;", "fill:none;fill:#fafafa;fill: NONE ;"},
        {"fill:red;fill-rule:evenodd;fill:blue", "fill:#fafafa;fill-rule:evenodd;fill:blue"},  // last has no ";"
        {"fill:;", "fill:#fafafa;"},
        {"no fill here", "no fill here"},
    };
    for (const auto& c : cases) {
        QString svg = QString::fromLatin1(c.in);
        SetNewSVGColor(svg, QStringLiteral("#fafafa"));
        EXPECT_EQ(svg.toStdString(), c.out) << c.in;
    }
}

TEST(SvgImages, MonochromeColourPerStyle) {
    // Names match without regard to case. An empty result means that the drawings keep their own
    // colour.
    const struct {
        const char *theme, *color;
    } cases[] = {{"Dark", "#fafafa"},         {"london", "#fafafa"}, {"GLOSSY", "#fafafa"},
                 {"Longyearbyen", "#fefefe"}, {"Light", "#010101"},  {"Metropolis", "#010101"},
                 {"sky", "#010101"},          {"Default", ""},       {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(MonochromeColorForTheme(QLatin1String(c.theme)).toStdString(), c.color) << c.theme;
}

TEST(SvgImages, ListsRecolourOnceAndLinkedListsFollow) {
    TSvgImageList main;
    TSvgImageList small(nullptr, &main);
    small.SetSize(QSize(18, 18));
    QSignalSpy changed(&small, &TSvgImageList::Changed);
    // Two images are added between BeginUpdate and EndUpdate, and the linked list must still
    // report a single change.
    main.BeginUpdate();
    const QString eye = QString::fromUtf8(ReadResourceText(QStringLiteral("SVG_MONO_N_53")));
    EXPECT_EQ(main.Add(eye), 0);
    EXPECT_EQ(small.Add(eye), 1);  // a linked list adds to its source
    main.EndUpdate();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(small.Count(), 2);
    EXPECT_EQ(small.Pixmap(0).size(), QSize(18, 18));
    // The second argument is the pixel ratio: 18 * 2.0 gives 36 device pixels.
    EXPECT_EQ(small.Pixmap(0, 2.0).size(), QSize(36, 36));
    // An index outside the list, one past the end or negative, gives a null image and no failure.
    EXPECT_TRUE(small.Pixmap(2).isNull());
    EXPECT_TRUE(small.Icon(-1).isNull());

    SetNewSVGColor(main, QStringLiteral("#fafafa"));
    EXPECT_EQ(main.Tag(), 0xfafafa);
    EXPECT_TRUE(small.Svg(1).contains(QStringLiteral("fill:#fafafa;")));
    // The same colour again leaves the images alone.
    main.SetSvg(1, eye);
    // SetSvg has just put the original drawing back while the tag still holds 0xfafafa. The call
    // finds its colour already noted and does nothing, so the drawing stays uncoloured until
    // another colour comes.
    SetNewSVGColor(main, QStringLiteral("#fafafa"));
    EXPECT_EQ(main.Svg(1), eye);
    SetNewSVGColor(main, QStringLiteral("#010101"));
    EXPECT_EQ(main.Tag(), 0x010101);
    EXPECT_TRUE(main.Svg(1).contains(QStringLiteral("fill:#010101;")));
}

TEST(SvgImages, ResourcesOfTheForms) {
    QStringList names = {QStringLiteral("MAINICON"), QStringLiteral("LOGO_LEFT"), QStringLiteral("LOGO_WHITE")};
    for (int image : {53, 54})  // the eyes of password fields
        for (bool color : {true, false})
            for (bool disabled : {false, true}) names << ThemeImageResource(color, disabled, image);
    // Pins the name pattern: MONO for the monochrome set, D for disabled, then the image number.
    EXPECT_TRUE(names.contains(QStringLiteral("SVG_MONO_D_54")));
    for (const QString& n : names) {
        const std::string name = n.toStdString();
        const QByteArray svg = ReadResourceText(n);
        EXPECT_TRUE(QSvgRenderer(svg).isValid()) << name;
        if (n.startsWith(QLatin1String("SVG_MONO"))) {
            EXPECT_TRUE(svg.contains("fill:")) << name;  // recolourable
        }
        EXPECT_FALSE(RenderSvg(svg, QSize(24, 24), 1.0).isNull()) << name;
        EXPECT_FALSE(SvgIcon(svg).pixmap(QSize(16, 16)).isNull()) << name;
    }
    EXPECT_FALSE(ResourceExists(QStringLiteral("SVG_COLOR_N_999")));
    // Asking for a missing resource just returns false, but reading it throws.
    EXPECT_THROW(ReadResourceText(QStringLiteral("SVG_COLOR_N_999")), EResNotFound);
}
