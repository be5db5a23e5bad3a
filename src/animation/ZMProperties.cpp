/*
 * Holds one process-wide registry that maps a class's meta-object to its list of named properties,
 * guarded by a mutex and filled with QWidget's geometry entries when first used. A lookup copies
 * the matching entry out, and the caller's code runs on that copy. ZMGetValue and ZMSetValue pick
 * a conversion between TZMValue and QVariant from the entry's type kind, then call its getter or
 * setter.
 */
#include "animation/ZMProperties.h"

#include "platform/vcl/Excepciones.h"

#include <QHash>
#include <QMetaObject>
#include <QWidget>
#include <mutex>

namespace {

// Marked noreturn so that a switch branch ending in it needs no value and no break.
[[noreturn]] void Falla(const char* texto) {
    throw vcl::Exception(QString::fromLatin1(texto));
}

class Registro {
public:
    static Registro& Instancia() {
        // A function-local static is built once, on the first call, so the widget entries are in
        // place before any lookup or registration.
        static Registro registro;
        return registro;
    }

    void Registrar(const QMetaObject* clase, TZMProperty propiedad) {
        std::lock_guard<std::mutex> cerrojo(mutex_);
        // The operator creates an empty list for a class seen for the first time.
        auto& lista = clases_[clase];
        for (auto& p : lista) {
            // A name already listed is replaced where it stands, so the list never holds two
            // entries whose names differ only in case.
            if (p.Name.compare(propiedad.Name, Qt::CaseInsensitive) == 0) {
                p = std::move(propiedad);
                return;
            }
        }
        lista.push_back(std::move(propiedad));
    }

    // A copy, so that a getter or setter never runs under the lock.
    bool Buscar(const QMetaObject* clase, const QString& nombre, TZMProperty& encontrada) {
        std::lock_guard<std::mutex> cerrojo(mutex_);
        // The walk starts at the most derived class, so a derived class's entry hides a base-class
        // entry of the same name.
        for (; clase; clase = clase->superClass()) {
            const auto it = clases_.constFind(clase);
            // Classes that never registered anything are passed over on the way to their bases.
            if (it == clases_.constEnd()) continue;
            for (const auto& p : *it) {
                if (p.Name.compare(nombre, Qt::CaseInsensitive) == 0) {
                    encontrada = p;
                    return true;
                }
            }
        }
        return false;
    }

private:
    // Runs inside the static's construction, before any other thread can reach the object, so it
    // writes the map without the lock.
    Registro() { RegistrarWidget(); }

    void RegistrarWidget() {
        // The casts to QWidget hold because these entries are only reached through a target whose
        // class chain includes QWidget.
        auto entero = [this](const char* nombre, std::function<int(const QWidget*)> leer,
                             std::function<void(QWidget*, int)> escribir) {
            TZMProperty p;
            p.Name = QString::fromLatin1(nombre);
            p.TypeKind = tkInteger;
            p.Getter = [leer](const QObject* o) { return QVariant(leer(static_cast<const QWidget*>(o))); };
            p.Setter = [escribir](QObject* o, const QVariant& v) { escribir(static_cast<QWidget*>(o), v.toInt()); };
            // Appended directly, without Registrar's duplicate check, as each name is listed once
            // here.
            clases_[&QWidget::staticMetaObject].push_back(std::move(p));
        };
        // Position in the parent's coordinates (for a window, its frame on the screen).
        entero("Left", [](const QWidget* w) { return w->x(); }, [](QWidget* w, int v) { w->move(v, w->y()); });
        // Each setter changes one coordinate and keeps the other at its current value.
        entero("Top", [](const QWidget* w) { return w->y(); }, [](QWidget* w, int v) { w->move(w->x(), v); });
        entero("Width", [](const QWidget* w) { return w->width(); },
               [](QWidget* w, int v) { w->resize(v, w->height()); });
        entero("Height", [](const QWidget* w) { return w->height(); },
               [](QWidget* w, int v) { w->resize(w->width(), v); });
    }

    std::mutex mutex_;
    QHash<const QMetaObject*, QList<TZMProperty>> clases_;
};

template <class R>
bool Es(const QVariant& v) {
    // An exact type match: a QVariant holding a type that only converts to R does not count.
    return v.metaType() == QMetaType::fromType<R>();
}

}  // namespace

void RegisterZMProperty(const QMetaObject* cls, TZMProperty property) {
    Registro::Instancia().Registrar(cls, std::move(property));
}

bool WithProperty(QObject* target, const QString& name, const std::function<void(const TZMProperty&)>& proc) {
    if (!target) return false;
    TZMProperty propiedad;
    // The lookup fills a copy, and the lock is already released when proc runs.
    if (!Registro::Instancia().Buscar(target->metaObject(), name, propiedad)) return false;
    if (proc) proc(propiedad);
    return true;
}

TZMValue ZMGetValue(QObject* target, const QString& name) {
    TZMValue resultado;
    // When the class has no such property the lambda never runs and the default-constructed result
    // is returned.
    WithProperty(target, name, [&](const TZMProperty& p) {
        switch (p.TypeKind) {
        case tkInteger:
        case tkInt64:
            // The ordinal value cut to 32 bits.
            resultado = static_cast<std::int32_t>(static_cast<std::uint32_t>(p.Getter(target).toLongLong()));
            break;
        case tkFloat:
            resultado = static_cast<float>(p.Getter(target).toDouble());
            break;
        case tkClass:
            resultado = p.Getter(target).value<QObject*>();
            break;
        case tkRecord: {
            const QVariant v = p.Getter(target);
            if (Es<TZMRect>(v)) resultado = v.value<TZMRect>();
            else if (Es<TZMColorF>(v)) resultado = v.value<TZMColorF>();
            else if (Es<TZMPoint>(v)) resultado = v.value<TZMPoint>();
            else if (Es<TZMSize>(v)) resultado = v.value<TZMSize>();
            else if (Es<TZMMatrix>(v)) resultado = v.value<TZMMatrix>();
            else if (Es<TZMMatrix3D>(v)) resultado = v.value<TZMMatrix3D>();
            else Falla("Unsupported structure");
            break;
        }
        default:
            // Enumeration, string and other kinds end here; the exception leaves through
            // WithProperty and out of ZMGetValue.
            Falla("Invalid property type");
        }
    });
    return resultado;
}

bool ZMSetValue(QObject* target, const QString& name, const TZMValue& value) {
    return WithProperty(target, name, [&](const TZMProperty& p) {
        QVariant v;
        switch (p.TypeKind) {
        case tkInteger:
        // The int is widened to qint64 in the QVariant; the QWidget setters read it back with
        // toInt.
        case tkInt64: v = QVariant(static_cast<qint64>(value.AsInt())); break;
        case tkFloat: v = QVariant(static_cast<double>(value.AsFloat())); break;
        case tkClass: v = QVariant::fromValue(value.AsObject()); break;
        case tkRecord: {
            // The value must be of the property's own record type.
            const QMetaType t = p.RecordType;
            if (t == QMetaType::fromType<TZMRect>()) v = QVariant::fromValue(value.AsRect());
            else if (t == QMetaType::fromType<TZMColorF>()) v = QVariant::fromValue(value.AsColor());
            else if (t == QMetaType::fromType<TZMPoint>()) v = QVariant::fromValue(value.AsPoint());
            else if (t == QMetaType::fromType<TZMSize>()) v = QVariant::fromValue(value.AsSize());
            else if (t == QMetaType::fromType<TZMMatrix>()) v = QVariant::fromValue(value.AsMatrix());
            else if (t == QMetaType::fromType<TZMMatrix3D>()) v = QVariant::fromValue(value.AsMatrix3D());
            else Falla("Unsupported structure");
            break;
        }
        default:
            Falla("Invalid property type");
        }
        // The setter is reached only after the value has been converted, so a raise above leaves
        // the property untouched.
        p.Setter(target, v);
    });
}
