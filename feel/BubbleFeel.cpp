/*
 * Makes the text of a control's value bubble and shows the bubble beside the handle. The bubble is
 * created at the first show and kept for later ones, while a background set earlier waits in the
 * members until then. A program's text function may destroy the control, so show() touches its
 * members again only after checking that the control still lives.
 */
#include "BubbleFeel.h"

#include <exception>

namespace Tessamar {

namespace {
// With the pattern "%1 dB" and the value 5, a null `shown` gives "5 dB". An empty but non-null
// `shown` counts as given and leaves " dB".
QString TextOfPattern(const QString &pattern, int value, const QString &shown)
{
    if (!pattern.contains(QLatin1String("%1")))
        return pattern;
    return shown.isNull() ? pattern.arg(value) : pattern.arg(shown);
}
} // namespace

QString BubbleText::textFor(int value, const QString &shown) const
{
    if (!function)
        return TextOfPattern(pattern, value, shown);
    const std::function<QString(int)> call = function;
    // Copied before the call because this object may be gone once the function returns or throws.
    const QString fallback = pattern;
    try {
        return call(value);
    } catch (const std::exception &error) {
        qWarning("SkinSlider: the bubble's text function failed for %d: %s", value, error.what());
    } catch (...) {
        qWarning("SkinSlider: the bubble's text function failed for %d", value);
    }
    return TextOfPattern(fallback, value, shown);
}

void BubbleFeel::setBackground(const ValueBubble::Background &background, qint64 identity, const QMargins &padding)
{
    m_background = background;
    m_backgroundIdentity = identity;
    m_padding = padding;
    m_backgroundChanged = true;
}

bool BubbleFeel::show(QWidget *control, int value, const QRect &handle, Qt::Orientation orientation, bool held,
                      const QString &shown)
{
    // The text of the value shown last is kept: a drag crosses the same
    // values again and again, and a text function may be costly.
    if (m_shownValue != value || m_shownText.isNull() || m_shownNumber != shown) {
        const QPointer<QWidget> alive(control);
        const QString made = text.textFor(value, shown);
        if (!alive)
            return false;
        m_shownValue = value;
        m_shownNumber = shown;
        // A null text is not reused: the next show asks for it again.
        m_shownText = made;
    }
    if (!m_bubble)
        m_bubble = new ValueBubble(control);
    // Clears the flag as it reads it, so the background is passed on once per change.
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
