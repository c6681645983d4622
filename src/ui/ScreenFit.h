#pragma once

#include <QSize>

class QBoxLayout;
class QScrollArea;
class QWidget;

// Windows that fit the screen they are on, however large the scale: what does not fit scrolls,
// and side-by-side groups go one under the other where the screen is too narrow for them.
class ScreenFit
{
public:
    // content in a scroll area without a frame of its own, which grows to the content's size
    // while there is room.
    static QScrollArea *scrolling(QWidget *content);
    // wanted, made small enough for window's frame to fit in its screen's free area.
    static QSize within(const QWidget *window, QSize wanted);
    // Stacks the layout's items where window, at the size it wants, is wider than its screen.
    static void stackWhereNarrow(const QWidget *window, QBoxLayout *layout);
};
