// Windows on small screens and at large scales: the main window, the message box, the entry
// dialog and the file browser always open wholly on the work area.
#include "app/Ventanas.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A screen as Qt shows it to the program at a scale: every length divided by the scale.
struct Pantalla {
    const char* que;
    QRect fisica;      // the whole screen, in device pixels
    QRect trabajoFisica;  // the work area (without the panels), in device pixels
};

QRect Escalar(const QRect& r, double escala) {
    return QRect(int(std::floor(r.x() / escala)), int(std::floor(r.y() / escala)), int(std::floor(r.width() / escala)),
                 int(std::floor(r.height() / escala)));
}

const Pantalla pantallas[] = {
    {"1024x768, panel at the top", QRect(0, 0, 1024, 768), QRect(0, 32, 1024, 736)},
    {"1366x768, panel at the bottom", QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 728)},
    {"800x600, panel on the left", QRect(0, 0, 800, 600), QRect(48, 0, 752, 600)},
    {"second screen right of the first", QRect(1920, 0, 1024, 768), QRect(1920, 0, 1024, 740)},
};
const double escalas[] = {1.0, 1.5, 2.0};

}  // namespace

TEST(Colocacion, TheMainWindowOpensWhollyOnTheWorkAreaWhateverSizeWasStored) {
    const QSize minimoDiseno(640, 600);
    const QSize guardados[] = {{500, 500}, {925, 598}, {1920, 1200}, {32767, 32767}, {-20, 0}};
    for (const Pantalla& p : pantallas) {
        for (double escala : escalas) {
            const QRect pantalla = Escalar(p.fisica, escala), area = Escalar(p.trabajoFisica, escala);
            const QSize minimo = minimoDiseno.boundedTo(area.size());
            for (const QSize& guardado : guardados) {
                SCOPED_TRACE(testing::Message() << p.que << " at " << escala << ", stored " << guardado.width() << "x"
                                                << guardado.height());
                const QSize tamano = TamanoEnArea(guardado, minimo, area.size());
                const QRect r = CentradaEnPantalla(tamano, pantalla, area);
                EXPECT_TRUE(area.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
                EXPECT_GE(r.width(), minimo.width());
                EXPECT_GE(r.height(), minimo.height());
                // What fits is kept as it was stored (the minimum aside).
                if (guardado.width() >= minimoDiseno.width() && guardado.width() <= area.width())
                    EXPECT_EQ(r.width(), guardado.width());
            }
        }
    }
    // The design minimum holds wherever the work area can take it; a small one shrinks it.
    EXPECT_EQ(TamanoEnArea(QSize(500, 500), minimoDiseno, QSize(1024, 736)), QSize(640, 600));
    EXPECT_EQ(TamanoEnArea(QSize(500, 500), minimoDiseno.boundedTo(QSize(512, 368)), QSize(512, 368)), QSize(512, 368));
    // Centred on the screen as long as the work area allows it.
    EXPECT_EQ(CentradaEnPantalla(QSize(800, 600), QRect(0, 0, 1024, 768), QRect(0, 32, 1024, 736)),
              QRect(112, 84, 800, 600));
}

TEST(Colocacion, DialogsKeepEightPixelsInsideTheWorkAreaOverAnyOwner) {
    struct Dialogo {
        const char* que;
        QSize tamano, minimo;
    } dialogos[] = {
        {"message box", QSize(420, 160), QSize(420, 160)},
        {"entry dialog", QSize(449, 156), QSize(449, 156)},
        {"file browser", QSize(600, 450), QSize(600, 450)},
        {"file browser, large request", QSize(1008, 712), QSize(600, 450)},
    };
    for (const Pantalla& p : pantallas) {
        for (double escala : escalas) {
            const QRect area = Escalar(p.trabajoFisica, escala);
            const QSize cabe = area.size() - QSize(16, 16);
            const QRect dentro = area.adjusted(8, 8, -8, -8);
            // Owners: the main window where it opens, and one dragged partly off the screen.
            const QRect duenos[] = {CentradaEnPantalla(QSize(640, 600).boundedTo(area.size()), Escalar(p.fisica, escala), area),
                                    QRect(area.x() - 300, area.y() - 200, 640, 600)};
            for (const Dialogo& d : dialogos) {
                const QSize tamano = TamanoEnArea(d.tamano, d.minimo.boundedTo(cabe), cabe);
                for (int k = 0; k < 3; ++k) {
                    SCOPED_TRACE(testing::Message() << p.que << " at " << escala << ": " << d.que << " owner " << k);
                    const bool conDueno = k < 2;
                    const QRect o = conDueno ? duenos[k] : QRect();
                    const tPosicion pos = CalcularCentrado(tamano.width(), tamano.height(), conDueno, o.x(), o.y(), o.width(),
                                                           o.height(), area.left(), area.top(), area.left() + area.width(),
                                                           area.top() + area.height());
                    const QRect r(QPoint(pos.Left, pos.Top), tamano);
                    EXPECT_TRUE(dentro.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
                }
            }
        }
    }
}

TEST(Colocacion, CentrarVentanaMakesAWindowTooLargeForTheWorkAreaFit) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog grande;
    grande.setMinimumSize(area.size() + QSize(100, 50));
    grande.resize(grande.minimumSize());
    QDialog dueno;
    dueno.setGeometry(area.x() - 200, area.y() - 300, 640, 600);
    CentrarVentana(&grande, &dueno);
    EXPECT_TRUE(area.adjusted(8, 8, -8, -8).contains(grande.geometry()))
        << grande.x() << "," << grande.y() << " " << grande.width() << "x" << grande.height();
    EXPECT_EQ(grande.size(), area.size() - QSize(16, 16));

    // A window that fits keeps its size.
    QDialog pequeno;
    pequeno.setFixedSize(300, 120);
    CentrarVentana(&pequeno, nullptr);
    EXPECT_EQ(pequeno.size(), QSize(300, 120));
    EXPECT_TRUE(area.adjusted(8, 8, -8, -8).contains(pequeno.geometry()));
}
