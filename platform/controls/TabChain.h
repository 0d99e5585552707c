#pragma once
// The Tab order of the panels of one parent. Each new panel gets its
// TabOrder (the number of panels made in that parent before it); Tab walks
// the panels in TabOrder, ties in creation order. The panels stand in Qt's
// focus chain themselves, so while TabOrder follows creation order Tab walks
// the panels and the parent's other widgets in Qt's own order and nothing is
// linked. Once TabOrder departs from it, the panels are chained among
// themselves in TabOrder, one link per change (a panel that comes before
// every other one relinks those after it). The panels share the chain; it
// goes with the last of them and leaves nothing behind on the parent.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace Tessamar {

class TWinControl;

class TTabChain : public std::enable_shared_from_this<TTabChain>
{
public:
    // The chain of the parent's panels, made on first use.
    static std::shared_ptr<TTabChain> Of(QWidget *parent);
    ~TTabChain();
    TTabChain(const TTabChain &) = delete;
    TTabChain &operator=(const TTabChain &) = delete;

    // A panel made now: its TabOrder.
    int Join(TWinControl *panel);
    // The panel is going.
    void Leave(const TWinControl *panel);
    // The panel's TabOrder changed from the old value.
    void Reorder(TWinControl *panel, int oldTabOrder);

private:
    explicit TTabChain(QWidget *parent) : FParent(parent) {}
    using Key = std::pair<int, std::uint64_t>; // TabOrder, creation serial
    using Panels = std::map<Key, TWinControl *>;
    static Key KeyOf(const TWinControl *panel, int tabOrder);
    // Links the panel in its place after it moved in the order.
    void Link(Panels::iterator placed);
    void ChainFrom(Panels::iterator first);

    QPointer<QWidget> FParent;
    Panels FPanels;
    int FMade = 0;
    bool FInCreationOrder = true;
};

} // namespace Tessamar
