#pragma once
// Client alignment: a child aligned alClient is kept the size of its parent's
// client area whenever the parent lays out its children.

class QWidget;

enum TAlign { alNone, alClient };

void SetAlign(QWidget *control, TAlign align);
TAlign AlignOf(const QWidget *control);
// Gives every alClient child of the parent the parent's whole client area.
void AlignControls(QWidget *parent);
