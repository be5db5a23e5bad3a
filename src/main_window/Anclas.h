#pragma once
// Anchors of the window definition: a control keeps its distances to the anchored edges of
// its parent while the parent is resized (a control anchored left and right stretches, one
// anchored only right moves with the right edge, and so on).
#include <QSize>
#include <Qt>

class QWidget;

// Anchors `control` to the given edges of its parent. `disenoPadre` is the parent's size for
// which the control's current geometry was designed.
void Anclar(QWidget* control, Qt::Edges anclas, QSize disenoPadre);
