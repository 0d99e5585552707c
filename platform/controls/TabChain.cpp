#include "TabChain.h"

#include "WinControl.h"

#include <QVariant>

namespace Tessamar {

namespace {
constexpr const char *ChainProperty = "TessamarTabChain";
}

std::shared_ptr<TTabChain> TTabChain::Of(QWidget *parent)
{
    // The parent knows its chain without owning it: the panels own it.
    const auto known = reinterpret_cast<TTabChain *>(parent->property(ChainProperty).value<quintptr>());
    if (known)
        return known->shared_from_this();
    auto chain = std::shared_ptr<TTabChain>(new TTabChain(parent));
    parent->setProperty(ChainProperty, QVariant::fromValue(reinterpret_cast<quintptr>(chain.get())));
    return chain;
}

TTabChain::~TTabChain()
{
    if (FParent)
        FParent->setProperty(ChainProperty, QVariant());
}

TTabChain::Key TTabChain::KeyOf(const TWinControl *panel, int tabOrder)
{
    return {tabOrder, panel->Serial()};
}

int TTabChain::Join(TWinControl *panel)
{
    const int tabOrder = FMade++;
    const auto placed = FPanels.emplace(KeyOf(panel, tabOrder), panel).first;
    // Qt puts a new widget last in the chain; chained panels follow the last one.
    if (!FInCreationOrder && placed != FPanels.begin())
        QWidget::setTabOrder(std::prev(placed)->second, panel);
    return tabOrder;
}

void TTabChain::Leave(const TWinControl *panel)
{
    FPanels.erase(KeyOf(panel, panel->TabOrder()));
}

void TTabChain::Reorder(TWinControl *panel, int oldTabOrder)
{
    if (FPanels.erase(KeyOf(panel, oldTabOrder)) == 0)
        return;
    Link(FPanels.emplace(KeyOf(panel, panel->TabOrder()), panel).first);
}

void TTabChain::Link(Panels::iterator placed)
{
    if (FInCreationOrder) {
        // Still in the order they were made: each stands where Qt put it.
        const std::uint64_t serial = placed->first.second;
        const bool afterPrevious = placed == FPanels.begin() || std::prev(placed)->first.second < serial;
        const bool beforeNext = std::next(placed) == FPanels.end() || serial < std::next(placed)->first.second;
        if (afterPrevious && beforeNext)
            return;
        FInCreationOrder = false;
        ChainFrom(FPanels.begin());
        return;
    }
    if (placed != FPanels.begin()) {
        // Right after the panel before it.
        QWidget::setTabOrder(std::prev(placed)->second, placed->second);
        return;
    }
    // First of all: Qt links a widget after another, never before, so the
    // ones after it follow it again.
    ChainFrom(placed);
}

void TTabChain::ChainFrom(Panels::iterator first)
{
    for (auto link = first; std::next(link) != FPanels.end(); ++link)
        QWidget::setTabOrder(link->second, std::next(link)->second);
}

} // namespace Tessamar
