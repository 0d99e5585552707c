#pragma once
// The Tab order of the panels of one parent: gives each new panel its
// TabOrder (the number of panels made in that parent before it) and keeps
// the focus chain of their native windows in TabOrder, ties in creation
// order. A change links one window after the one before it: no panel is
// scanned and no chain is rebuilt (a window that comes before every other
// one relinks those after it). The panels share the chain; it goes with the
// last of them and leaves nothing behind on the parent.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

class TCustomPanel;

class TTabChain : public std::enable_shared_from_this<TTabChain>
{
public:
    // The chain of the parent's panels, made on first use.
    static std::shared_ptr<TTabChain> Of(QWidget *parent);
    ~TTabChain();
    TTabChain(const TTabChain &) = delete;
    TTabChain &operator=(const TTabChain &) = delete;

    // The TabOrder of a panel made now.
    int NextTabOrder() { return FMade++; }
    // The panel's native window exists: it is linked in its place.
    void Link(TCustomPanel *panel);
    // The panel's native window is going.
    void Unlink(const TCustomPanel *panel);
    // The panel's TabOrder changed from the old value.
    void Reorder(TCustomPanel *panel, int oldTabOrder);

private:
    explicit TTabChain(QWidget *parent) : FParent(parent) {}
    using Key = std::pair<int, std::uint64_t>; // TabOrder, creation serial
    static Key KeyOf(const TCustomPanel *panel, int tabOrder);

    QPointer<QWidget> FParent;
    std::map<Key, TCustomPanel *> FLinked;
    int FMade = 0;
};
