#pragma once
// Reading and writing a property of an object by its name. A class lists its animatable
// properties in a registry (name, type kind, getter, setter); a lookup walks the target's class
// and its base classes, comparing names without letter case. QWidget lists "Left", "Top",
// "Width" and "Height" (its geometry in the parent's coordinates).
#include "animation/ZMValue.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>

class QObject;
struct QMetaObject;

// The kind of a property's type, as the engine tells them apart.
enum TZMTypeKind {
    tkInteger,      // getter and setter exchange an integer (any width QVariant converts)
    tkInt64,        // a 64-bit integer, read cut to 32 bits
    tkFloat,        // double
    tkClass,        // QObject*
    tkRecord,       // one record type, given by RecordType
    tkEnumeration,  // any other kind cannot be animated: reading or writing it raises
    tkString,
    tkOther,
};

struct TZMProperty {
    QString Name;
    TZMTypeKind TypeKind = tkOther;
    QMetaType RecordType;  // tkRecord only
    std::function<QVariant(const QObject*)> Getter;
    std::function<void(QObject*, const QVariant&)> Setter;
};

// Lists a property of the class `cls` (and so of every class derived from it). A later entry
// of the same name on the same class replaces the earlier one. GUI thread only.
void RegisterZMProperty(const QMetaObject* cls, TZMProperty property);

// Typed convenience: `C` is a QObject class with Q_OBJECT, V the exchanged value type.
template <class C, class V>
void RegisterZMProperty(const QString& name, TZMTypeKind kind, std::function<V(const C*)> getter,
                        std::function<void(C*, V)> setter) {
    TZMProperty p;
    p.Name = name;
    p.TypeKind = kind;
    if (kind == tkRecord) p.RecordType = QMetaType::fromType<V>();
    p.Getter = [getter](const QObject* o) { return QVariant::fromValue(getter(static_cast<const C*>(o))); };
    p.Setter = [setter](QObject* o, const QVariant& v) { setter(static_cast<C*>(o), v.value<V>()); };
    RegisterZMProperty(&C::staticMetaObject, std::move(p));
}

// Finds the named property of the target's class; when found and `proc` is given, calls it.
// A null target has no properties.
bool WithProperty(QObject* target, const QString& name, const std::function<void(const TZMProperty&)>& proc);

// The property's current value; Null when the class has no such property. Raises
// vcl::Exception "Invalid property type" or "Unsupported structure" for types it cannot carry.
TZMValue ZMGetValue(QObject* target, const QString& name);

// Writes the value; False (and nothing happens) when the class has no such property. Raises
// the accessor's error when the value does not fit the property, leaving the property as it was.
bool ZMSetValue(QObject* target, const QString& name, const TZMValue& value);
