// The names of shortcut keys ("Ctrl+", "Del", "PgUp") in the program's
// language. Shortcuts turn into text and back through this table: the
// shortcut words of the settings (ShortCutToText, TextToShortCut) as well as
// the shortcuts that Qt shows in menus. The virtual keyboard labels its keys from it.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "platform_desktop/DesktopTypes.h"

class QTranslator;

namespace nv {

enum TMenuKeyCap : int {
    mkcBkSp,
    mkcTab,
    mkcEsc,
    mkcEnter,
    mkcSpace,
    mkcPgUp,
    mkcPgDn,
    mkcEnd,
    mkcHome,
    mkcLeft,
    mkcUp,
    mkcRight,
    mkcDown,
    mkcIns,
    mkcDel,
    mkcShift,
    mkcCtrl,
    mkcAlt,
};
constexpr int kMenuKeyCapCount = 18;

// The current name of a key; the modifiers end in "+" ("Ctrl+").
QString MenuKeyCaps(TMenuKeyCap cap);


// "Shift+Ctrl+Alt+Key" with the current names; empty for 0 and for keys without a name.
QString ShortCutToText(TShortCut shortCut);
// The reverse, ignoring letter case; 0 when the text names no shortcut.
TShortCut TextToShortCut(const QString& text);

// The menu module: keeps the key names in the program's language.
class TdmMenus : public QObject {
    Q_OBJECT
public:
    explicit TdmMenus(QObject* parent = nullptr);
    ~TdmMenus() override;

    void siLangLinked1ChangeLanguage();

private:
    void DataModuleCreate();
    void CopyKeyNames();

    std::unique_ptr<QTranslator> FQtKeyNames;  // answers Qt's own shortcut texts from the table
};

}  // namespace nv
