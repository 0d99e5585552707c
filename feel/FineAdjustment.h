#pragma once
// Fine adjustment: while its modifiers are held, a drag moves a control's
// value `factor` times slower and the arrow keys step by a fraction of the
// single step. Any control built on QAbstractSlider can use it.

#include <QAbstractSlider>
#include <QPointer>

#include <functional>

namespace Tessamar {

struct FineAdjustment {
    Qt::KeyboardModifiers modifiers; // none: no fine adjustment
    int factor = 10;
    static constexpr int MostFactor = 1000;

    // Whether the modifiers held make the adjustment fine.
    bool heldIn(Qt::KeyboardModifiers held) const;
    // The arrow keys' fine step for a single step: at least 1.
    int stepFor(int singleStep) const;
    // The factor as the drag counts with it: 1 to MostFactor.
    int dragFactor() const;
};

// The pointer's place along a control during a drag, in 1/factor pixels:
// fine or not, the handle goes on from where it is, so that pressing or
// releasing the modifiers mid-drag makes no jump.
class FineDrag
{
public:
    // The handle starts at handleStart pixels along the control, grabbed
    // with the pointer at `along`.
    void start(int handleStart, int along, int factor);
    // The pointer at `along`: returns where the handle starts now, in units.
    qint64 moveTo(int along, bool fine);
    qint64 units() const { return m_units; }
    int factor() const { return m_factor; }

private:
    qint64 m_units = 0;
    int m_lastAlong = 0;
    int m_factor = 1;
};

// For one key press: the slider's single step is the fine one while the key
// moves the value, and its own again on every way out, an exception's among
// them. Set through `setQuietly`, so that the control can keep the change to
// itself; a step that a handler set meanwhile is the program's and stays.
class FineKeyStep
{
public:
    FineKeyStep(QAbstractSlider *slider, int fineStep, std::function<void(int)> setQuietly);
    ~FineKeyStep();
    FineKeyStep(const FineKeyStep &) = delete;
    FineKeyStep &operator=(const FineKeyStep &) = delete;

private:
    QPointer<QAbstractSlider> m_slider;
    int m_ownStep;
    int m_fineStep;
    std::function<void(int)> m_setQuietly;
};

} // namespace Tessamar
