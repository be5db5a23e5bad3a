// What a screen reader learns about the real main window: every control's name, role and
// value, the caption-bar buttons and tabs it can press, and new names after a language change.
// (Qt hands change events on only while a screen reader is attached, so they are not seen here.)
#include "EntornoVentana.h"
#include "platform/ui/Imagenes.h"
#include "platform/ui/TscGPDial.h"
#include "platform/ui/TscGPMeter120.h"
#include "platform/ui/TscGPSlider.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace prueba;

namespace {

QAccessibleInterface* I(QObject* objeto) { return QAccessible::queryAccessibleInterface(objeto); }

void PonerValor(QWidget* control, double valor) {
    if (auto* d = qobject_cast<ui::TscGPDial*>(control)) d->SetValue(valor);
    else if (auto* s = qobject_cast<ui::TscGPSlider*>(control)) s->SetValue(valor);
    else if (auto* m = qobject_cast<ui::TscGPMeter120*>(control)) m->SetValue(valor);
}

QString Nombre(QObject* objeto) {
    QAccessibleInterface* i = I(objeto);
    return i ? i->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

}  // namespace

class Accesibilidad : public EntornoVentana {
protected:
    void SetUp() override {
        PrepararIngles();
        // Spanish texts for a few keys, so that a language change shows.
        QString espanol = TextosIngles();
        const std::pair<const char*, const char*> cambios[] = {
            {"Speech=Speak", "Speech=Hablar"},
            {"VoiceVolume=Volume", "VoiceVolume=Volumen"},
            {"WindowClose=Close", "WindowClose=Cerrar"},
            {"TextToSpeech=Text to speak", "TextToSpeech=Texto a leer:"},
            {"TextToSpeechHelpHint=Speech markup example", "TextToSpeechHelpHint=Ejemplo de etiquetas"},
            {"ConfigTextImp=Text improvement", "ConfigTextImp=Mejora del texto"}};
        for (const auto& [de, a] : cambios) espanol.replace(QLatin1String(de), QLatin1String(a));
        EscribirArchivo(CarpetaARC + QStringLiteral("LgES.ini"), espanol);
        v = Crear();
    }

    TfVnPrincipal* v = nullptr;
};

TEST_F(Accesibilidad, EveryControlHasANameInTheInterfaceLanguageAndItsRole) {
    struct Caso {
        QWidget* control;
        QAccessible::Role rol;
        const char* nombre;
    } casos[] = {
        {v->scgpdVolumen, QAccessible::Dial, "Volume"},
        {v->scgpsVelocidad, QAccessible::Slider, "Rate"},
        {v->scgpsTono, QAccessible::Slider, "Pitch"},
        {v->scgpmVolumen, QAccessible::ProgressBar, "Output level"},
        {v->mTexto, QAccessible::EditableText, "Text to speak"},
        {v->scbTextoAyuda, QAccessible::PushButton, "Speech markup example"},   // picture only: its hint
        {v->scbHablar, QAccessible::PushButton, "Speak"},
        {v->scbOcultarAcercaDe, QAccessible::PushButton, "Hide"},
        {v->sccbActualiza, QAccessible::CheckBox, "Check for updates at start-up"},
        {v->scgpcbIdioma, QAccessible::ComboBox, ""},
        {v->sclDonar, QAccessible::Link, "Make a donation"},
        {v->sciDonar, QAccessible::Link, "Make a donation"},
        {v->lVersion, QAccessible::StaticText, "Version 1.0"},
        // The user's own rating: a link while the stars can be clicked.
        {v->sciMiEstrella[3],
         ui::CursorDe(v->sciMiEstrella[3]) == ui::TCursor::crHandPoint ? QAccessible::Link : QAccessible::Graphic,
         "Three stars"},
        {v->scsfVentana, QAccessible::TitleBar, "Parlomir"},
        {v->scpcConfig, QAccessible::PageTabList, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        QAccessibleInterface* i = I(c.control);
        ASSERT_TRUE(i);
        EXPECT_EQ(i->role(), c.rol);
        if (*c.nombre) EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(c.nombre));
    }
    // The language chooser is named by its label, through the label relation.
    const auto etiquetas = I(v->scgpcbIdioma)->relations(QAccessible::Label);
    ASSERT_EQ(etiquetas.size(), 1);
    EXPECT_EQ(etiquetas[0].first->text(QAccessible::Name), QStringLiteral("Language"));
    // The hint stays the description of a control that has a name of its own.
    EXPECT_EQ(I(v->scgpdVolumen)->text(QAccessible::Description), QStringLiteral("Volume\nof the voice"));

    // No control a user can reach is left without a name, nor announced by its object name.
    int vistos = 0;
    for (QWidget* w : v->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<ui::TscGPDial*>(w) ||
                             qobject_cast<ui::TscGPSlider*>(w) || qobject_cast<ui::TscGPMeter120*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QListWidget*>(w);
        if (!control || w->isHidden() || w->objectName().isEmpty() || w->objectName().startsWith(u"qt_")) continue;
        ++vistos;
        SCOPED_TRACE(w->objectName().toStdString());
        const QString nombre = Nombre(w);
        EXPECT_FALSE(nombre.isEmpty());
        EXPECT_NE(nombre, w->objectName());
    }
    EXPECT_GT(vistos, 20);
}

TEST_F(Accesibilidad, CaptionBarButtonsAndTabsAreNamedChildrenThatCanBePressed) {
    QAccessibleInterface* barra = I(v->scsfVentana);
    ASSERT_TRUE(barra);
    ASSERT_GE(barra->childCount(), 7);
    const char* nombres[] = {"Parlomir", "Close", "Maximise", "Minimise", "About", "Rate", "Options"};
    const QRect zona(v->scsfVentana->mapToGlobal(QPoint(0, 0)), v->scsfVentana->size());
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* boton = barra->child(i);
        ASSERT_TRUE(boton);
        EXPECT_EQ(boton->role(), QAccessible::PushButton);
        EXPECT_EQ(boton->text(QAccessible::Name), QString::fromLatin1(nombres[i]));
        EXPECT_EQ(boton->parent(), barra);
        EXPECT_EQ(barra->indexOfChild(boton), i);
        EXPECT_EQ(barra->child(i), boton);  // the same interface every time
        EXPECT_TRUE(zona.contains(boton->rect())) << boton->rect().x() << "," << boton->rect().y();
        EXPECT_EQ(barra->childAt(boton->rect().center().x(), boton->rect().center().y()), boton);
    }
    // Pressing the options button opens the options page, as a click does.
    ASSERT_TRUE(barra->child(6)->actionInterface());
    barra->child(6)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsConfig);

    // The options page's tabs: named by their captions, the shown one selected, pressing one
    // switches to it.
    QAccessibleInterface* pestanas = I(v->scpcConfig);
    ASSERT_TRUE(pestanas);
    QAccessibleInterface* mejora = pestanas->child(1);
    ASSERT_TRUE(mejora);
    EXPECT_EQ(mejora->role(), QAccessible::PageTab);
    EXPECT_EQ(pestanas->child(0)->text(QAccessible::Name), QStringLiteral("Options"));
    EXPECT_EQ(mejora->text(QAccessible::Name), QStringLiteral("Text improvement"));
    EXPECT_TRUE(pestanas->child(0)->state().selected);
    EXPECT_FALSE(mejora->state().selected);
    mejora->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(v->scpcConfig->ActivePage(), v->sctsConfigMejoraTexto);
    EXPECT_TRUE(mejora->state().selected);
    // The pages themselves follow the tabs among the children.
    EXPECT_GE(pestanas->indexOfChild(I(v->sctsConfigOpciones)), v->scpcConfig->PageCount());
}

TEST_F(Accesibilidad, DrawnControlsReportTheirValueAndRange) {
    struct Caso {
        QWidget* control;
        double minimo, maximo, paso, nuevo;
        bool soloLectura;
    } casos[] = {
        {v->scgpdVolumen, 0, 100, 1, 57, false},
        {v->scgpsVelocidad, -10, 10, 1, 3, false},
        {v->scgpsTono, -10, 10, 1, -4, false},
        {v->scgpmVolumen, 0, 100, 0, 42, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        QAccessibleValueInterface* valor = I(c.control)->valueInterface();
        ASSERT_TRUE(valor);
        EXPECT_EQ(valor->minimumValue().toDouble(), c.minimo);
        EXPECT_EQ(valor->maximumValue().toDouble(), c.maximo);
        EXPECT_EQ(valor->minimumStepSize().toDouble(), c.paso);
        EXPECT_EQ(I(c.control)->state().readOnly, c.soloLectura);
        PonerValor(c.control, c.nuevo);
        EXPECT_EQ(valor->currentValue().toDouble(), c.nuevo);
        EXPECT_EQ(I(c.control)->text(QAccessible::Value), QString::number(c.nuevo));
    }
    // A screen reader may set the dial and the sliders, the program reacting as to the user;
    // the meter only shows the output.
    I(v->scgpdVolumen)->valueInterface()->setCurrentValue(30.0);
    EXPECT_EQ(v->scgpdVolumen->Value(), 30);
    EXPECT_EQ(v->lVolumen->Caption(), QStringLiteral("Volume 30%"));
    I(v->scgpmVolumen)->valueInterface()->setCurrentValue(90.0);
    EXPECT_EQ(v->scgpmVolumen->Value(), 42);
}

TEST_F(Accesibilidad, ALanguageChangeRenamesTheControls) {
    v->scgpcbIdioma->SetItemIndex(1);  // Spanish
    EXPECT_EQ(Nombre(v->scbHablar), QStringLiteral("Hablar"));
    EXPECT_EQ(Nombre(v->scgpdVolumen), QStringLiteral("Volumen"));
    EXPECT_EQ(Nombre(v->mTexto), QStringLiteral("Texto a leer"));
    EXPECT_EQ(Nombre(v->scbTextoAyuda), QStringLiteral("Ejemplo de etiquetas"));
    EXPECT_EQ(I(v->scsfVentana)->child(1)->text(QAccessible::Name), QStringLiteral("Cerrar"));
    EXPECT_EQ(I(v->scpcConfig)->child(1)->text(QAccessible::Name), QStringLiteral("Mejora del texto"));
}
