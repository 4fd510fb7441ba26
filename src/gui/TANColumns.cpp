/*
 * Builds a menu's contents as one widget: a grid of tool buttons, one per unused TAN, held by a
 * widget action. Filling empties the menu first, so the same menu can be filled again. A click
 * closes the open menus and then hands the caller the position and number the button was made
 * with.
 */
#include "gui/TANColumns.h"

#include <QApplication>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QWidgetAction>

#include "database/model/TANItems.h"
#include "gui/Storage.h"

namespace nv {

namespace {

// The check of the active TAN; the others keep its room.
QIcon TANCheckIcon(bool checked, const QColor& color) {
    const int size = Scaled(16);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    if (checked) {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(color, size / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF mark[] = {{size * 0.2, size * 0.52}, {size * 0.42, size * 0.74}, {size * 0.8, size * 0.28}};
        p.drawPolyline(mark, 3);
    }
    return QIcon(pixmap);
}

}  // namespace

void ClearTANColumns(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        menu->removeAction(a);
        // Actions owned elsewhere are only taken out. The menu's own go later, because the clicked
        // button may still be running its handler.
        if (a->parent() == menu) a->deleteLater();
    }
}

QWidget* FillTANColumns(QMenu* menu, const TTANItems& tans, const TTANItem* active, const TTANCaption& caption,
                        const TTANChosen& chosen) {
    ClearTANColumns(menu);
    auto* grid = new QWidget;
    grid->setObjectName(QStringLiteral("grdTANs"));
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    int column = 0, row = 0;
    bool any = false;
    for (int i = 0; i < tans.Count(); ++i) {
        const TTANItem& tan = tans[i];
        if (tan.Used >= 1) continue;
        // Used TANs count towards the position: 20 starts column 1 at row 0. If 0 to 19 are all
        // used, any is still false and 20 stays in column 0, so no empty column comes first.
        if (any && i % kTANsPerColumn == 0) {
            ++column;
            row = 0;
        }
        auto* b = new QToolButton(grid);
        b->setObjectName(QStringLiteral("btnTAN%1").arg(i));
        b->setText(caption(tan.sNumber));
        b->setCheckable(true);
        // Compared by address, so active must point into tans; null ticks none.
        b->setChecked(&tan == active);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIcon(TANCheckIcon(b->isChecked(), b->palette().color(QPalette::ButtonText)));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(b, row++, column);
        const std::string number = tan.sNumber;
        QObject::connect(b, &QToolButton::clicked, menu, [menu, chosen, i, number] {
            menu->close();
            // Each pass closes the popup now on top, up through the parent menus; the bound ends
            // the loop if popups keep appearing.
            for (int n = 0; n < 16; ++n) {
                QWidget* popup = QApplication::activePopupWidget();
                if (!popup || !popup->close()) break;
            }
            chosen(i, number);
        });
        any = true;
    }
    if (!any) {
        // Nothing owns the grid yet at this point.
        delete grid;
        return nullptr;
    }
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(grid);
    menu->addAction(action);
    return grid;
}

}  // namespace nv
