#pragma once
// The value bubble as a part of a control's feel: beside the handle while it
// is dragged, or moved by keys or the wheel, with the value's text as a
// pattern or the program's function gives it.

#include "ValueBubble.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace Tessamar {

// The text of a value: the pattern with %1 as the value, or what the
// program's function gives.
struct BubbleText {
    QString pattern = QStringLiteral("%1");
    std::function<QString(int)> function;

    // A copy of the function runs: it may replace itself, or destroy the
    // control. What it throws goes no further than here (an exception must
    // not cross Qt's event handling): a warning, and the pattern's text.
    // `shown`, where given, is what the pattern's %1 stands for (the text a
    // value scale gives), else the value's number.
    QString textFor(int value, const QString &shown = QString()) const;
};

class BubbleFeel
{
public:
    bool enabled = false;
    BubbleText text;

    // The text changed: the text shown last is no longer the value's.
    void textChanged() { m_shownText = QString(); }
    // What the bubble is drawn on (see ValueBubble::setBackground).
    void setBackground(const ValueBubble::Background &background, qint64 identity,
                       const QMargins &padding = ValueBubble::DefaultPadding);
    // Shows the value's text beside the handle (in the control's
    // coordinates); it hides soon unless `held`. The text function may
    // destroy the control: false then, and nothing was touched after.
    // `shown`: what the text's %1 stands for, where a value scale gives it.
    bool show(QWidget *control, int value, const QRect &handle, Qt::Orientation orientation, bool held,
              const QString &shown = QString());
    void hideSoon();
    void hide();

private:
    QPointer<ValueBubble> m_bubble;
    ValueBubble::Background m_background;
    qint64 m_backgroundIdentity = 0;
    QMargins m_padding = ValueBubble::DefaultPadding;
    bool m_backgroundChanged = true;
    int m_shownValue = 0;
    QString m_shownNumber;
    QString m_shownText;
};

} // namespace Tessamar
