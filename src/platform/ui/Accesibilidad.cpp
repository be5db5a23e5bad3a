/*
 * Gives screen readers names, values and pressable items for the program's drawn controls.
 * InstalarAccesibilidad registers Fabrica once, and Fabrica maps a widget's class name to an
 * interface: InterfazValor for the dial, slider and meter, InterfazEtiqueta for labels and
 * pictures, and InterfazConElementos subclasses for the caption bar and page control, whose drawn
 * buttons or tabs become InterfazElemento children placed ahead of the real child widgets.
 * NombreAccesible picks a name from the program's property, the caption or the tooltip, while
 * ActualizarNombreAccesible and the Avisar functions send change events. Actions asked for by a
 * screen reader run through Ejecutar, so exceptions reach the application's handler.
 */
#include "platform/ui/Accesibilidad.h"

#include "platform/ui/Imagenes.h"
#include "platform/ui/TscButton.h"
#include "platform/ui/TscGPDial.h"
#include "platform/ui/TscGPMeter120.h"
#include "platform/ui/TscGPSlider.h"
#include "platform/ui/TscImage.h"
#include "platform/ui/TscLabel.h"
#include "platform/ui/TscPageControl.h"
#include "platform/ui/TscStyledForm.h"
#include "platform/vcl/Aplicacion.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QVariant>
#include <exception>

namespace ui {

namespace {

// This is the dynamic property that holds the name set by SetNombreAccesible; NombreAccesible
// reads it before the caption or hint.
const char* const kNombre = "NombreAccesible";

// Rich text is reduced to plain text first. Then simplified() collapses every run of whitespace,
// line breaks included, into one space and trims the ends, so "  Save\n as  " becomes "Save as".
QString UnaLinea(QString texto) {
    if (Qt::mightBeRichText(texto)) texto = QTextDocumentFragment::fromHtml(texto).toPlainText();
    return texto.simplified();
}

// TscButton is tested first so its picture-only rule applies. A widget of none of these kinds has
// no caption and gives an empty string.
QString CaptionDe(const QWidget* control) {
    if (auto* b = qobject_cast<const TscButton*>(control))   // a picture-only button hides its caption
        return b->Layout() == TscButton::Disposicion::SoloImagen ? QString() : b->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* p = qobject_cast<const TscTabSheet*>(control)) return p->Caption();
    return {};
}

// Runs an action that a screen reader asked for; the program's exceptions go to the
// application's handler, as they do from a click.
template <class Accion>
void Ejecutar(Accion accion) {
    // catch (...) takes every exception type; with no application instance the exception is
    // dropped.
    try {
        accion();
    } catch (...) {
        if (auto* app = vcl::TAplicacion::Instancia()) app->ManejarExcepcion(std::current_exception());
    }
}

// ---- Dial, sliders and meter: a role and a value.

template <class Control>
class InterfazValor : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // soloLectura sets the read-only state and turns setCurrentValue into a no-op; Fabrica passes
    // true only for the meter.
    InterfazValor(Control* control, QAccessible::Role rol, bool soloLectura)
        : QAccessibleWidget(control, rol), soloLectura_(soloLectura) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }
    QString text(QAccessible::Text t) const override {
        // The Value text is the control's Value as a number, the same value that currentValue
        // reports.
        if (t == QAccessible::Value) return QString::number(control()->Value());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.readOnly = soloLectura_;
        return estado;
    }

    QVariant currentValue() const override { return control()->Value(); }
    void setCurrentValue(const QVariant& valor) override {
        if (!soloLectura_) Ejecutar([&] { control()->SetValue(valor.toDouble()); });
    }
    QVariant maximumValue() const override { return control()->MaxValue(); }
    QVariant minimumValue() const override { return control()->MinValue(); }
    QVariant minimumStepSize() const override {
        // The requires expression chooses at compile time: control types with a Step member report
        // it, and the others report 0.0.
        if constexpr (requires(const Control* c) { c->Step(); }) return control()->Step();
        else return 0.0;
    }

private:
    // widget() is the control given to the constructor, which is what makes the static cast back
    // to Control hold.
    Control* control() const { return static_cast<Control*>(widget()); }
    bool soloLectura_;
};

// ---- Labels and pictures: links where the program made them clickable (the pointing hand).

template <class Control>
class InterfazEtiqueta : public QAccessibleWidget {
public:
    InterfazEtiqueta(Control* control, QAccessible::Role rol) : QAccessibleWidget(control, rol) {}

    // A label or picture counts as a link while its cursor is the pointing hand, so the role, the
    // linked state and the press action all follow cursor changes with no extra bookkeeping.
    bool Enlace() const { return CursorDe(widget()) == TCursor::crHandPoint; }
    QAccessible::Role role() const override { return Enlace() ? QAccessible::Link : QAccessibleWidget::role(); }
    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.linked = Enlace();
        return estado;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return NombreAccesible(widget());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList acciones = QAccessibleWidget::actionNames();
        // Press is offered only for an enabled link, and it is placed ahead of the base actions.
        if (Enlace() && widget()->isEnabled()) acciones.prepend(pressAction());
        return acciones;
    }
    void doAction(const QString& accion) override {
        // Other actions go to the base class. Press emits OnClick only if the control is still an
        // enabled link at the moment it is asked.
        if (accion != pressAction()) return QAccessibleWidget::doAction(accion);
        auto* control = static_cast<Control*>(widget());
        if (Enlace() && control->isEnabled()) Ejecutar([control] { emit control->OnClick(); });
    }
};

// ---- Controls that draw items of their own (caption-bar buttons, tabs): each item is a child
// that a screen reader can read and press. The control's child widgets follow the items.

class InterfazConElementos;

// An item drawn by its owner has no object and no children. It asks the owner, by index, for its
// name, rectangle, role and state on every call, so it never holds stale copies.
class InterfazElemento : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    InterfazElemento(InterfazConElementos* duena, int indice) : duena_(duena), indice_(indice) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override;
    void doAction(const QString& accion) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const InterfazConElementos* Duena() const { return duena_; }
    int Indice() const { return indice_; }

private:
    InterfazConElementos* duena_;
    int indice_;
};

class InterfazConElementos : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    // The interfaces registered for the items are deleted together with the owner.
    ~InterfazConElementos() override {
        for (QAccessible::Id id : std::as_const(hijos_)) QAccessible::deleteAccessibleInterface(id);
    }

    virtual int Elementos() const = 0;
    virtual QString NombreElemento(int i) const = 0;
    virtual QAccessible::Role RolElemento(int i) const = 0;
    virtual QRect RectElemento(int i) const = 0;   // in the control's coordinates; empty: not shown
    virtual QAccessible::State EstadoElemento(int i) const = 0;
    virtual void PulsarElemento(int i) = 0;

    // Items take child indexes 0 to Elementos()-1, and the real child widgets follow them, so with
    // 3 tabs the first child widget is child 3.
    int childCount() const override { return Elementos() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int i) const override {
        const int n = Elementos();
        if (i < 0) return nullptr;
        if (i >= n) return QAccessibleWidget::child(i - n);
        // An item's interface is made on first request, then registered, and its id is cached, so
        // later calls return the same interface.
        if (const auto it = hijos_.constFind(i); it != hijos_.cend()) return QAccessible::accessibleInterface(*it);
        auto* hijo = new InterfazElemento(const_cast<InterfazConElementos*>(this), i);
        hijos_.insert(i, QAccessible::registerAccessibleInterface(hijo));
        return hijo;
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        // An item answers with its own index only when this interface owns it. A child widget's
        // index from the base class is shifted past the items.
        if (auto* e = dynamic_cast<const InterfazElemento*>(hijo)) return e->Duena() == this ? e->Indice() : -1;
        const int i = QAccessibleWidget::indexOfChild(hijo);
        return i < 0 ? -1 : i + Elementos();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // x and y are screen coordinates; mapping them into the control makes them comparable with
        // the item rectangles. Items are tested before child widgets.
        const QPoint punto = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < Elementos(); ++i)
            if (RectElemento(i).contains(punto)) return child(i);
        return QAccessibleWidget::childAt(x, y);
    }
    QWidget* Control() const { return widget(); }

private:
    mutable QHash<int, QAccessible::Id> hijos_;   // the items' interfaces, made when first asked for
};

bool InterfazElemento::isValid() const {
    // An item stays valid only while its index is below the current item count. Removing a tab
    // therefore invalidates the interfaces whose indexes now reach past the end.
    return duena_->isValid() && indice_ < duena_->Elementos();
}

QWindow* InterfazElemento::window() const { return duena_->window(); }

QAccessibleInterface* InterfazElemento::parent() const { return duena_; }

QString InterfazElemento::text(QAccessible::Text t) const {
    return t == QAccessible::Name && isValid() ? duena_->NombreElemento(indice_) : QString();
}

QRect InterfazElemento::rect() const {
    if (!isValid()) return {};
    const QRect r = duena_->RectElemento(indice_);
    if (r.isEmpty()) return {};
    // Only the top-left corner is mapped to the screen, and the size is kept as it is.
    return QRect(duena_->Control()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::Role InterfazElemento::role() const { return duena_->RolElemento(indice_); }

QAccessible::State InterfazElemento::state() const {
    QAccessible::State estado;
    if (!isValid()) {
        estado.invalid = true;
        return estado;
    }
    estado = duena_->EstadoElemento(indice_);
    // An empty rectangle marks the item invisible, which also takes away its press action.
    if (duena_->RectElemento(indice_).isEmpty()) estado.invisible = true;
    return estado;
}

QStringList InterfazElemento::actionNames() const {
    const QAccessible::State estado = state();
    // Press is offered only for an item that is valid, enabled and visible.
    if (estado.disabled || estado.invisible || estado.invalid) return {};
    return {pressAction()};
}

void InterfazElemento::doAction(const QString& accion) {
    // The action list is checked again here, so a disabled or hidden item cannot be pressed even
    // when asked by name.
    if (accion == pressAction() && actionNames().contains(accion)) duena_->PulsarElemento(indice_);
}

// The caption bar: a title bar whose picture buttons are named by their hints.
class InterfazBarra : public InterfazConElementos {
public:
    explicit InterfazBarra(TscStyledForm* barra) : InterfazConElementos(barra, QAccessible::TitleBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return UnaLinea(barra()->Caption());
        return InterfazConElementos::text(t);
    }
    int Elementos() const override { return barra()->ButtonCount(); }
    QString NombreElemento(int i) const override {
        const TscNCButtonItem& boton = barra()->Button(i);
        // The button's hint is tried first, then its caption. A button with neither is named by
        // the bar's caption.
        for (const QString& texto : {boton.Hint, boton.Caption})
            if (!UnaLinea(texto).isEmpty()) return UnaLinea(texto);
        return UnaLinea(barra()->Caption());   // the program icon
    }
    QAccessible::Role RolElemento(int) const override { return QAccessible::PushButton; }
    QRect RectElemento(int i) const override { return barra()->ButtonRect(i); }
    QAccessible::State EstadoElemento(int i) const override {
        QAccessible::State estado;
        estado.disabled = !barra()->Button(i).Enabled;
        return estado;
    }
    void PulsarElemento(int i) override {
        TscStyledForm* b = barra();
        Ejecutar([b, i] { emit b->OnButtonClick(i); });
    }

private:
    TscStyledForm* barra() const { return static_cast<TscStyledForm*>(widget()); }
};

// A page control: a tab list whose tabs are named by the pages' captions; pressing a tab
// switches to its page as a click does.
class InterfazPaginas : public InterfazConElementos {
public:
    explicit InterfazPaginas(TscPageControl* control) : InterfazConElementos(control, QAccessible::PageTabList) {}

    int Elementos() const override { return control()->PageCount(); }
    // A tab takes its page's accessible name, so a name set on the page through SetNombreAccesible
    // wins over the page's caption.
    QString NombreElemento(int i) const override { return NombreAccesible(control()->Pages(i)); }
    QAccessible::Role RolElemento(int) const override { return QAccessible::PageTab; }
    QRect RectElemento(int i) const override { return control()->TabRect(i); }
    QAccessible::State EstadoElemento(int i) const override {
        QAccessible::State estado;
        estado.selectable = true;
        // Only the active page's tab is selected, and every tab shares the enabled state of the
        // control.
        estado.selected = i == control()->ActivePageIndex();
        estado.disabled = !control()->isEnabled();
        return estado;
    }
    void PulsarElemento(int i) override {
        TscPageControl* c = control();
        Ejecutar([c, i] { c->SeleccionarPagina(i); });
    }

private:
    TscPageControl* control() const { return static_cast<TscPageControl*>(widget()); }
};

// The class names compared include the ui:: namespace. Any other class gets null, leaving it to
// the framework's own interfaces.
QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto) {
    if (!objeto || !objeto->isWidgetType()) return nullptr;
    if (clase == QLatin1String("ui::TscGPDial"))
        return new InterfazValor<TscGPDial>(static_cast<TscGPDial*>(objeto), QAccessible::Dial, false);
    if (clase == QLatin1String("ui::TscGPSlider"))
        return new InterfazValor<TscGPSlider>(static_cast<TscGPSlider*>(objeto), QAccessible::Slider, false);
    if (clase == QLatin1String("ui::TscGPMeter120"))
        return new InterfazValor<TscGPMeter120>(static_cast<TscGPMeter120*>(objeto), QAccessible::ProgressBar, true);
    if (clase == QLatin1String("ui::TscLabel"))
        return new InterfazEtiqueta<TscLabel>(static_cast<TscLabel*>(objeto), QAccessible::StaticText);
    if (clase == QLatin1String("ui::TscImage"))
        return new InterfazEtiqueta<TscImage>(static_cast<TscImage*>(objeto), QAccessible::Graphic);
    if (clase == QLatin1String("ui::TscStyledForm")) return new InterfazBarra(static_cast<TscStyledForm*>(objeto));
    if (clase == QLatin1String("ui::TscPageControl")) return new InterfazPaginas(static_cast<TscPageControl*>(objeto));
    return nullptr;
}

}  // namespace

void InstalarAccesibilidad() {
    // The static initializer runs only once, so repeated calls never install the factory twice.
    static const bool instalada = [] {
        QAccessible::installFactory(Fabrica);
        return true;
    }();
    (void)instalada;
}

QString NombreAccesible(const QWidget* control) {
    if (!control) return {};
    // Each candidate is flattened by UnaLinea before it is tested, so a name made only of spaces
    // falls through to the next candidate.
    const QString propio = UnaLinea(control->property(kNombre).toString());
    if (!propio.isEmpty()) return propio;
    const QString caption = UnaLinea(CaptionDe(control));
    if (!caption.isEmpty()) return caption;
    return UnaLinea(control->toolTip());
}

void SetNombreAccesible(QWidget* control, const QString& nombre) {
    if (!control) return;
    control->setProperty(kNombre, nombre);
    ActualizarNombreAccesible(control);
}

void ActualizarNombreAccesible(QWidget* control) {
    if (!control) return;
    // Buttons and labels: the platform reads their caption itself, so the name given here is
    // only the program's own or, without a caption, the hint; the caption then stays current
    // however it is set.
    QString nombre = NombreAccesible(control);
    // A button or label that has a non-empty caption and no program name gets an empty accessible
    // name, so the platform reads the caption itself. In that case the hint is used only when the
    // caption is empty.
    const bool leeCaption = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control);
    if (leeCaption && UnaLinea(control->property(kNombre).toString()).isEmpty() && !UnaLinea(CaptionDe(control)).isEmpty())
        nombre.clear();
    // When the name has not changed, a NameChanged event is sent directly, so a caption change
    // read by the platform still reaches screen readers.
    if (control->accessibleName() != nombre) {
        control->setAccessibleName(nombre);   // tells screen readers itself
    } else {
        QAccessibleEvent evento(control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&evento);
    }
    // A tab sheet also announces its tab in the page control, which is the child at the page's
    // index.
    if (auto* pagina = qobject_cast<TscTabSheet*>(control); pagina && pagina->PageControl())
        AvisarNombreHijo(pagina->PageControl(), pagina->PageIndex());
}

void AvisarValor(QWidget* control, double valor) {
    if (!control) return;
    QAccessibleValueChangeEvent evento(control, valor);
    QAccessible::updateAccessibility(&evento);
}

namespace {
void AvisarHijo(QWidget* control, int hijo, QAccessible::Event tipo) {
    // A null control or a negative item index sends nothing.
    if (!control || hijo < 0) return;
    QAccessibleEvent evento(control, tipo);
    evento.setChild(hijo);
    QAccessible::updateAccessibility(&evento);
}
}  // namespace

void AvisarNombreHijo(QWidget* control, int hijo) { AvisarHijo(control, hijo, QAccessible::NameChanged); }

// The change set lists selected, disabled and invisible together, so one call covers a tab that
// was chosen, disabled or hidden.
void AvisarEstadoHijo(QWidget* control, int hijo) {
    if (!control || hijo < 0) return;
    QAccessible::State cambios;
    cambios.selected = true;
    cambios.disabled = true;
    cambios.invisible = true;
    QAccessibleStateChangeEvent evento(control, cambios);
    evento.setChild(hijo);
    QAccessible::updateAccessibility(&evento);
}

}  // namespace ui
