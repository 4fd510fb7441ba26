#include "gui/Sounds.h"

#include <QApplication>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>

#include "app/SettingsKeys.h"

namespace nv {

namespace {

std::function<void(const QString&)>& Player() {
    static std::function<void(const QString&)> player;
    return player;
}

void PlayWithMultimedia(const QString& name) {
    // One effect per sound, kept for the rest of the run: loading is the slow part.
    static QHash<QString, QSoundEffect*> effects;
    QSoundEffect*& effect = effects[name];
    if (!effect) {
        effect = new QSoundEffect(qApp);
        effect->setSource(QUrl(QStringLiteral("qrc:/rc/") + name));
    }
    effect->play();
}

}  // namespace

void PlaySoundResource(const QString& name) {
    if (NoSounds) return;
    if (QWidget* w = QApplication::activeWindow()) w->repaint();
    if (Player())
        Player()(name);
    else
        PlayWithMultimedia(name);
}

void SetSoundPlayer(std::function<void(const QString& name)> player) {
    Player() = std::move(player);
}

}  // namespace nv
