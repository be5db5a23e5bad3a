// Reading and writing properties by name through the registry.
#include "animation/ZMTypes.h"
#include "platform/vcl/Excepciones.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Runs the action and returns the vcl::Exception message, or an empty string when nothing is
// raised; other exceptions pass through.
QString ErrorDe(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const vcl::Exception& e) {
        return e.Message();
    }
    return QString();
}

// Properties of the kinds the engine tells apart, listed on QFrame and QLabel for these tests
// only, with their storage in dynamic properties where Qt has none.
void RegistrarPropiedadesDePrueba() {
    // The static guard makes SetUp register these once per process, not once per test.
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    // Marco and Tinte keep their record in a dynamic property, so the getter returns a
    // default-made value until something is written.
    RegisterZMProperty<QFrame, TZMRect>(
        "Marco", tkRecord, [](const QFrame* f) { return f->property("marco").value<TZMRect>(); },
        [](QFrame* f, TZMRect r) { f->setProperty("marco", QVariant::fromValue(r)); });
    RegisterZMProperty<QFrame, TZMColorF>(
        "Tinte", tkRecord, [](const QFrame* f) { return f->property("tinte").value<TZMColorF>(); },
        [](QFrame* f, TZMColorF c) { f->setProperty("tinte", QVariant::fromValue(c)); });
    // A record kind the engine cannot convert; the tests expect "Unsupported structure" from it.
    RegisterZMProperty<QFrame, QMargins>(
        "Margenes", tkRecord, [](const QFrame* f) { return f->contentsMargins(); },
        [](QFrame* f, QMargins m) { f->setContentsMargins(m); });
    // Stored as a qint64 dynamic property, so the tests can check the cut to 32 bits on read and
    // the rounding on write.
    RegisterZMProperty<QFrame, qint64>(
        "Grande", tkInt64, [](const QFrame* f) { return f->property("grande").toLongLong(); },
        [](QFrame* f, qint64 v) { f->setProperty("grande", v); });
    RegisterZMProperty<QFrame, double>(
        "Opacidad", tkFloat, [](const QFrame* f) { return f->property("opacidad").toDouble(); },
        [](QFrame* f, double v) { f->setProperty("opacidad", v); });
    RegisterZMProperty<QLabel, QObject*>(
        "Companero", tkClass, [](const QLabel* l) { return static_cast<QObject*>(l->buddy()); },
        [](QLabel* l, QObject* o) { l->setBuddy(qobject_cast<QWidget*>(o)); });
    RegisterZMProperty<QLabel, QString>(
        "Texto", tkString, [](const QLabel* l) { return l->text(); }, [](QLabel* l, QString t) { l->setText(t); });
    // A bool listed as tkEnumeration, a kind the engine refuses to read or write.
    RegisterZMProperty<QLabel, bool>(
        "Ajuste", tkEnumeration, [](const QLabel* l) { return l->wordWrap(); },
        [](QLabel* l, bool b) { l->setWordWrap(b); });
}

class Propiedades : public ::testing::Test {
protected:
    void SetUp() override {
        RegistrarPropiedadesDePrueba();
        // The label sits at (5, 38), so Top reads 38 and Left reads 5.
        etiqueta = new QLabel(&padre);
        etiqueta->move(5, 38);
        marco = new QFrame(&padre);
    }
    QWidget padre;
    QLabel* etiqueta = nullptr;
    QFrame* marco = nullptr;
};

}  // namespace

TEST_F(Propiedades, TopOfAWidgetReadsAndWritesItsPositionInTheParent) {
    const TZMValue top = ZMGetValue(etiqueta, "Top");
    EXPECT_EQ(top.Kind(), ivInt);
    EXPECT_EQ(top.AsInt(), 38);

    const struct {
        TZMValue valor;
        int esperado;
    } casos[] = {{12.5f, 12}, {13.5f, 14}, {56, 56}, {TZMValue::Null(), 0}};
    for (const auto& c : casos) {
        EXPECT_TRUE(ZMSetValue(etiqueta, "Top", c.valor));
        EXPECT_EQ(etiqueta->y(), c.esperado);
        EXPECT_EQ(etiqueta->x(), 5);  // only the one coordinate moves
    }
}

TEST_F(Propiedades, NamesAreFoundWithoutLetterCaseAndThroughBaseClasses) {
    // The names given differ in letter case from the registered ones, as in "top" and "LEFT".
    EXPECT_EQ(ZMGetValue(etiqueta, "top").AsInt(), 38);
    EXPECT_TRUE(ZMSetValue(etiqueta, "LEFT", 9));
    EXPECT_EQ(etiqueta->x(), 9);
    EXPECT_TRUE(ZMSetValue(etiqueta, "Width", 70));
    EXPECT_EQ(etiqueta->width(), 70);
    // A property listed on QLabel is not one of its siblings'.
    QLineEdit edicion(&padre);
    // Texto is listed on QLabel, and QLineEdit does not derive from QLabel.
    EXPECT_TRUE(WithProperty(etiqueta, "Texto", nullptr));
    EXPECT_FALSE(WithProperty(&edicion, "Texto", nullptr));
}

TEST_F(Propiedades, AMissingPropertyReadsNullAndIsNotWritten) {
    EXPECT_TRUE(ZMGetValue(etiqueta, "Arriba").IsNull());
    // A failed lookup returns false and leaves the widget untouched.
    EXPECT_FALSE(ZMSetValue(etiqueta, "Arriba", 3));
    EXPECT_EQ(etiqueta->y(), 38);
    QObject simple;  // a class with nothing listed
    EXPECT_TRUE(ZMGetValue(&simple, "Top").IsNull());
    // A null object reads as Null and refuses writes.
    EXPECT_FALSE(ZMSetValue(nullptr, "Top", 3));
    EXPECT_TRUE(ZMGetValue(nullptr, "Top").IsNull());

    bool llamado = false;
    // The callback runs only when the name is found.
    EXPECT_FALSE(WithProperty(etiqueta, "Arriba", [&](const TZMProperty&) { llamado = true; }));
    EXPECT_FALSE(llamado);
    EXPECT_TRUE(WithProperty(etiqueta, "Top", [&](const TZMProperty& p) { llamado = p.TypeKind == tkInteger; }));
    EXPECT_TRUE(llamado);
}

TEST_F(Propiedades, KindsThatCannotBeAnimatedRaise) {
    // Reading a string or bool property raises instead of returning Null.
    EXPECT_EQ(ErrorDe([&] { ZMGetValue(etiqueta, "Texto"); }), "Invalid property type");
    EXPECT_EQ(ErrorDe([&] { ZMGetValue(etiqueta, "Ajuste"); }), "Invalid property type");
    EXPECT_EQ(ErrorDe([&] { ZMSetValue(etiqueta, "Ajuste", 1); }), "Invalid property type");
    // The refused write left word wrap off.
    EXPECT_FALSE(etiqueta->wordWrap());
    EXPECT_EQ(ErrorDe([&] { ZMGetValue(marco, "Margenes"); }), "Unsupported structure");
    EXPECT_EQ(ErrorDe([&] { ZMSetValue(marco, "Margenes", TZMSize{1, 1}); }), "Unsupported structure");
}

TEST_F(Propiedades, AValueThatDoesNotFitLeavesThePropertyAsItWas) {
    // A point does not convert to an int, and y stays 38.
    EXPECT_EQ(ErrorDe([&] { ZMSetValue(etiqueta, "Top", MakeZMPoint(1, 1)); }), "Invalid int value");
    EXPECT_EQ(etiqueta->y(), 38);
    TZMRect r{};
    r.Width = 4;
    ASSERT_TRUE(ZMSetValue(marco, "Marco", r));
    // A record property takes only its own record type.
    EXPECT_EQ(ErrorDe([&] { ZMSetValue(marco, "Marco", 5); }), "Invalid Rect value");
    EXPECT_EQ(ZMGetValue(marco, "Marco").AsRect().Width, 4.0f);
}

TEST_F(Propiedades, RecordIntegerFloatAndObjectPropertiesRoundTrip) {
    TZMRect r{};
    r.X = 1;
    r.Height = 2;
    ASSERT_TRUE(ZMSetValue(marco, "Marco", r));
    const TZMValue leido = ZMGetValue(marco, "Marco");
    EXPECT_EQ(leido.Kind(), ivRect);
    EXPECT_EQ(leido.AsRect().X, 1.0f);
    EXPECT_EQ(leido.AsRect().Height, 2.0f);

    TZMColorF c{};
    c.G = 0.5f;
    ASSERT_TRUE(ZMSetValue(marco, "Tinte", c));
    EXPECT_EQ(ZMGetValue(marco, "Tinte").Kind(), ivColor);
    EXPECT_EQ(ZMGetValue(marco, "Tinte").AsColor().G, 0.5f);

    // A 64-bit integer reads cut to its low 32 bits.
    marco->setProperty("grande", qint64(0x100000005));
    // 0x100000005 keeps 5 after the cut.
    EXPECT_EQ(ZMGetValue(marco, "Grande").AsInt(), 5);
    // 7.5 rounds to 8 on write, since halves go to the even neighbour.
    ASSERT_TRUE(ZMSetValue(marco, "Grande", 7.5f));
    EXPECT_EQ(marco->property("grande").toLongLong(), 8);

    // An int written to a float property reads back as ivFloat 1.0.
    ASSERT_TRUE(ZMSetValue(marco, "Opacidad", 1));
    EXPECT_EQ(ZMGetValue(marco, "Opacidad").Kind(), ivFloat);
    EXPECT_EQ(ZMGetValue(marco, "Opacidad").AsFloat(), 1.0f);

    QLineEdit edicion(&padre);
    // Object pointers go through tkClass, and the setter casts them back to QWidget.
    ASSERT_TRUE(ZMSetValue(etiqueta, "Companero", &edicion));
    EXPECT_EQ(etiqueta->buddy(), &edicion);
    EXPECT_EQ(ZMGetValue(etiqueta, "Companero").AsObject(), &edicion);
}
