#include "BubbleFeel.h"

#include <exception>

namespace Tessamar {

namespace {
QString TextOfPattern(const QString &pattern, int value)
{
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(value) : pattern;
}
} // namespace

QString BubbleText::textFor(int value) const
{
    if (!function)
        return TextOfPattern(pattern, value);
    const std::function<QString(int)> call = function;
    const QString fallback = pattern;
    try {
        return call(value);
    } catch (const std::exception &error) {
        qWarning("SkinSlider: the bubble's text function failed for %d: %s", value, error.what());
    } catch (...) {
        qWarning("SkinSlider: the bubble's text function failed for %d", value);
    }
    return TextOfPattern(fallback, value);
}

void BubbleFeel::setBackground(const ValueBubble::Background &background, qint64 identity, const QMargins &padding)
{
    m_background = background;
    m_backgroundIdentity = identity;
    m_padding = padding;
    m_backgroundChanged = true;
}

bool BubbleFeel::show(QWidget *control, int value, const QRect &handle, Qt::Orientation orientation, bool held)
{
    // The text of the value shown last is kept: a drag crosses the same
    // values again and again, and a text function may be costly.
    if (m_shownValue != value || m_shownText.isNull()) {
        const QPointer<QWidget> alive(control);
        const QString shown = text.textFor(value);
        if (!alive)
            return false;
        m_shownValue = value;
        m_shownText = shown;
    }
    if (!m_bubble)
        m_bubble = new ValueBubble(control);
    if (std::exchange(m_backgroundChanged, false))
        m_bubble->setBackground(m_background, m_backgroundIdentity, m_padding);
    m_bubble->showBeside(m_shownText, handle, orientation);
    if (!held)
        m_bubble->hideSoon();
    return true;
}

void BubbleFeel::hideSoon()
{
    if (m_bubble)
        m_bubble->hideSoon();
}

void BubbleFeel::hide()
{
    if (m_bubble)
        m_bubble->hide();
}

} // namespace Tessamar
