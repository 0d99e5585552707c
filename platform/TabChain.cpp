#include "TabChain.h"

#include "CustomPanel.h"
#include "NativeWindow.h"

#include <QVariant>
#include <QWidget>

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

TTabChain::Key TTabChain::KeyOf(const TCustomPanel *panel, int tabOrder)
{
    return {tabOrder, panel->Serial()};
}

void TTabChain::Link(TCustomPanel *panel)
{
    const auto [placed, inserted] = FLinked.emplace(KeyOf(panel, panel->TabOrder()), panel);
    if (!inserted)
        return;
    if (placed != FLinked.begin()) {
        // Right after the panel that comes before it: one link.
        QWidget::setTabOrder(std::prev(placed)->second->Handle()->Widget(), panel->Handle()->Widget());
        return;
    }
    // First of all: the ones after it follow it again, in order. (Qt links a
    // window after another, never before.)
    for (auto link = placed; std::next(link) != FLinked.end(); ++link)
        QWidget::setTabOrder(link->second->Handle()->Widget(), std::next(link)->second->Handle()->Widget());
}

void TTabChain::Unlink(const TCustomPanel *panel)
{
    FLinked.erase(KeyOf(panel, panel->TabOrder()));
}

void TTabChain::Reorder(TCustomPanel *panel, int oldTabOrder)
{
    if (FLinked.erase(KeyOf(panel, oldTabOrder)) > 0)
        Link(panel);
}
