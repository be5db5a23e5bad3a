#pragma once
// The main window.
#include <QWidget>

class TfVnPrincipal : public QWidget {
    Q_OBJECT
public:
    explicit TfVnPrincipal(QWidget* parent = nullptr);
};

extern TfVnPrincipal* fVnPrincipal;
