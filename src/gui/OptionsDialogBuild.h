// The small builders the pages of the Options dialog share.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "gui/Form.h"

namespace nv::options_build {

// A control that no forced setting holds.
inline bool Free(const QWidget* w) {
    return !w->property("Forced").toBool();
}

inline QGroupBox* Group(QWidget* parent, const char* name) {
    return NewNamed<QGroupBox>(parent, name);
}

inline QLabel* Label(QWidget* parent, const char* name, QWidget* buddy = nullptr) {
    auto* l = NewNamed<QLabel>(parent, name);
    if (buddy) l->setBuddy(buddy);
    return l;
}

inline QWidget* Page(const char* name) {
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    return page;
}

}  // namespace nv::options_build
