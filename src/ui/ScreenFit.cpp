#include "ScreenFit.h"

#include <QBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace {

// Room for the title bar and borders, which the window manager adds around the window.
constexpr QSize frameAllowance(16, 48);

QSize freeArea(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen->availableGeometry().size() - frameAllowance : QSize();
}

} // namespace

QScrollArea *ScreenFit::scrolling(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Tab goes to the controls in it, never to the area itself.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

QSize ScreenFit::within(const QWidget *window, QSize wanted)
{
    const QSize room = freeArea(window);
    return room.isValid() ? wanted.boundedTo(room) : wanted;
}

void ScreenFit::stackWhereNarrow(const QWidget *window, QBoxLayout *layout)
{
    const QSize room = freeArea(window);
    if (room.isValid() && layout->sizeHint().width() > room.width())
        layout->setDirection(QBoxLayout::TopToBottom);
}
