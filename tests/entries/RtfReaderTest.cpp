/*
 * Loads strings into a QTextDocument with LoadRichText and compares the resulting plain text and,
 * for one word, the font weight.
 */
#include "entries/RtfReader.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

namespace {

TEST(RtfReader, PlainTextStaysAsItIs) {
    QTextDocument doc;
    nv::LoadRichText(doc, "line 1\n{not rtf} \\par");
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("line 1\n{not rtf} \\par"));
}

TEST(RtfReader, ReadsTextAndBasicFormatting) {
    QTextDocument doc;
    nv::LoadRichText(doc,
                     "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                     "{\\*\\generator Writer;}Hello \\b bold\\b0  K\\'e4se\\par "
                     "\\i it\\i0\\tab \\u8364?uro \\{x\\}}");
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Hello bold K\u00e4se\nit\t\u20acuro {x}"));
    const QTextBlock first = doc.begin();
    bool sawBold = false;
    for (auto it = first.begin(); !it.atEnd(); ++it)
        if (it.fragment().text() == QStringLiteral("bold")) sawBold = it.fragment().charFormat().fontWeight() == QFont::Bold;
    EXPECT_TRUE(sawBold);
}

TEST(RtfReader, DeepNestingIsSkippedNotFollowed) {
    std::string text = "{\\rtf1 a";
    // None of these groups is closed. A reader that recursed once per brace could exhaust the
    // stack here.
    for (int i = 0; i < 100000; ++i) text += "{";
    text += "hidden";
    QTextDocument doc;
    nv::LoadRichText(doc, text);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a"));
}

}  // namespace
