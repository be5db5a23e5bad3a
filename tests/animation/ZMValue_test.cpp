// Values, their accessors, colour conversion and interpolation.
#include "animation/ZMTypes.h"
#include "platform/vcl/Excepciones.h"

#include <QObject>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Returns the message of a vcl::Exception thrown by the action, or an empty string when none is
// thrown.
QString ErrorDe(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const vcl::Exception& e) {
        return e.Message();
    }
    return QString();
}

TZMColorF Color(float r, float g, float b, float a = 1.0f) {
    TZMColorF c{};
    c.R = r;
    c.G = g;
    c.B = b;
    c.A = a;
    return c;
}

TZMRect Rect(float x, float y, float w, float h) {
    TZMRect r{};
    r.X = x;
    r.Y = y;
    r.Width = w;
    r.Height = h;
    return r;
}

}  // namespace

// A double such as 2.5 is stored as ivFloat, an int literal as ivInt and a QObject pointer as
// ivObject. TZMValue(0) is an int, not Null.
TEST(ZMValue, ImplicitConstructionGivesTheKind) {
    QObject objeto;
    TZMMatrix m{};
    TZMMatrix3D m3{};
    TZMSize s{2, 3};
    const struct {
        TZMValue valor;
        TZMValueKind tipo;
    } casos[] = {
        {TZMValue(), ivNull},          {TZMValue::Null(), ivNull},       {&objeto, ivObject},
        {1.5f, ivFloat},               {2.5, ivFloat},                   {7, ivInt},
        {MakeZMPoint(1, 2), ivPoint},  {Rect(1, 2, 3, 4), ivRect},       {s, ivSize},
        {Color(1, 0, 0), ivColor},     {m, ivMatrix},                    {m3, ivMatrix3D},
    };
    for (const auto& c : casos) EXPECT_EQ(c.valor.Kind(), c.tipo);
    EXPECT_TRUE(TZMValue::Null().IsNull());
    EXPECT_FALSE(TZMValue(0).IsNull());
}

TEST(ZMValue, NumericAccessorsConvertAndRoundHalvesToEven) {
    EXPECT_EQ(TZMValue(7).AsFloat(), 7.0f);
    // Null reads as zero through both numeric accessors instead of throwing.
    EXPECT_EQ(TZMValue::Null().AsFloat(), 0.0f);
    EXPECT_EQ(TZMValue::Null().AsInt(), 0);
    // Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2. 2.6 rounds
    // normally to 3.
    EXPECT_EQ(TZMValue(12.5f).AsInt(), 12);
    EXPECT_EQ(TZMValue(13.5f).AsInt(), 14);
    EXPECT_EQ(TZMValue(-2.5f).AsInt(), -2);
    EXPECT_EQ(TZMValue(2.6f).AsInt(), 3);
    // A float no integer holds is an error, not a wrapped number.
    EXPECT_EQ(ErrorDe([] { TZMValue(3e10f).AsInt(); }), "Invalid int value");
}

TEST(ZMValue, RecordAccessorsReturnTheirPayload) {
    QObject objeto;
    EXPECT_EQ(TZMValue(&objeto).AsObject(), &objeto);
    const TZMPoint p = TZMValue(MakeZMPoint(1.5f, -2)).AsPoint();
    EXPECT_EQ(p.X, 1.5f);
    // V[1] reads back the second argument given to MakeZMPoint.
    EXPECT_EQ(p.V[1], -2.0f);
    const TZMRect r = TZMValue(Rect(1, 2, 3, 4)).AsRect();
    // Pos.Y and Size.Width read the second and third arguments of Rect, and Z of a colour reads
    // its blue channel.
    EXPECT_EQ(r.Pos.Y, 2.0f);
    EXPECT_EQ(r.Size.Width, 3.0f);
    EXPECT_EQ(TZMValue(Color(0.25f, 0.5f, 0.75f, 1)).AsColor().Z, 0.75f);
}

TEST(ZMValue, AccessorsRejectOtherKindsWithTheirOwnText) {
    QObject objeto;
    const TZMValue punto = MakeZMPoint(1, 2);
    const TZMValue entero = 3;
    const struct {
        std::function<void()> accion;
        const char* texto;
    } casos[] = {
        {[&] { punto.AsFloat(); }, "Invalid float value"},
        {[&] { punto.AsInt(); }, "Invalid int value"},
        {[&] { TZMValue::Null().AsObject(); }, "Invalid instance value"},
        {[&] { entero.AsObject(); }, "Invalid instance value"},
        {[&] { entero.AsPoint(); }, "Invalid Point value"},
        {[&] { punto.AsRect(); }, "Invalid Rect value"},
        {[&] { punto.AsSize(); }, "Invalid Size value"},
        {[&] { punto.AsColor(); }, "Invalid color value"},
        {[&] { TZMValue(&objeto).AsMatrix(); }, "Invalid matrix value"},
        {[&] { TZMValue(1.0f).AsMatrix3D(); }, "Invalid 3D matrix value"},
    };
    // Each accessor names its own kind in the message. Null is rejected by AsObject like any other
    // kind that is not an object.
    for (const auto& c : casos) EXPECT_EQ(ErrorDe(c.accion), QString::fromLatin1(c.texto)) << c.texto;
}

TEST(ZMValue, ToColorRoundsChannelsAndDropsAlpha) {
    // Channels are scaled to 0..255 and packed with red in the low byte, then green, then blue:
    // 255 + (128 << 8) = 33023, with alpha left out.
    EXPECT_EQ(ToColor(Color(1.0f, 0.5f, 0.0f, 0.3f)), 33023u);  // 127.5 rounds to 128
    EXPECT_EQ(ToColor(Color(0, 0, 1)), 0xFF0000u);
    // Red 0.2 gives 51 = 0x33 in the low byte, and blue 0.5 gives 128 = 0x80 in the third byte.
    EXPECT_EQ(ToColor(Color(0.2f, 0, 0.5f)), 0x800033u);  // 51.0 and 127.5
    // Out-of-range channels are not clamped: only the low byte of each is kept.
    EXPECT_EQ(ToColor(Color(257.0f / 255, 0, 0)), 0x000001u);
}

TEST(ZMValue, InterpolateIntRoundsHalvesToEvenAndExtrapolates) {
    const struct {
        double t;
        int esperado;
    } casos[] = {{0.0, 0}, {0.25, 2}, {0.75, 8}, {0.35, 4}, {0.45, 4}, {1.0, 10}, {1.5, 15}, {-0.5, -5}};
    for (const auto& c : casos) {
        const TZMValue v = InterpolateValue(0, 10, c.t);
        EXPECT_EQ(v.Kind(), ivInt);
        EXPECT_EQ(v.AsInt(), c.esperado) << c.t;
    }
    // B is read through A's accessor: a float B is rounded first.
    EXPECT_EQ(InterpolateValue(0, 10.5f, 1.0).AsInt(), 10);
}

TEST(ZMValue, InterpolateByKindOfA) {
    // A float A reads the int B as 3.0, so the result is 1 + (3 - 1) × 0.25 = 1.5.
    const TZMValue f = InterpolateValue(1.0f, 3, 0.25);
    EXPECT_EQ(f.Kind(), ivFloat);
    EXPECT_FLOAT_EQ(f.AsFloat(), 1.5f);

    const TZMPoint p = InterpolateValue(MakeZMPoint(0, 10), MakeZMPoint(10, 20), 0.5).AsPoint();
    EXPECT_FLOAT_EQ(p.X, 5);
    EXPECT_FLOAT_EQ(p.Y, 15);

    const TZMColorF c = InterpolateValue(Color(0, 0, 0, 0), Color(1, 0.5f, 0.25f, 1), 0.5).AsColor();
    EXPECT_FLOAT_EQ(c.R, 0.5f);
    EXPECT_FLOAT_EQ(c.G, 0.25f);
    EXPECT_FLOAT_EQ(c.B, 0.125f);
    EXPECT_FLOAT_EQ(c.A, 0.5f);

    TZMMatrix3D a{}, b{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) b.M[i].V[j] = static_cast<float>(4 * i + j);
    const TZMMatrix3D m = InterpolateValue(a, b, 0.5).AsMatrix3D();
    EXPECT_FLOAT_EQ(m.m11, 0);
    EXPECT_FLOAT_EQ(m.m23, 3);
    EXPECT_FLOAT_EQ(m.m44, 7.5f);

    QObject objeto;
    TZMMatrix mm{};
    TZMSize s{1, 1};
    // Rects, Null, objects, sizes and 2D matrices are not blended; each of them gives Null.
    EXPECT_TRUE(InterpolateValue(Rect(0, 0, 1, 1), Rect(1, 1, 2, 2), 0.5).IsNull());
    EXPECT_TRUE(InterpolateValue(TZMValue::Null(), 5, 0.5).IsNull());
    EXPECT_TRUE(InterpolateValue(&objeto, &objeto, 0.5).IsNull());
    EXPECT_TRUE(InterpolateValue(s, s, 0.5).IsNull());
    EXPECT_TRUE(InterpolateValue(mm, mm, 0.5).IsNull());
}

TEST(ZMValue, InterpolateRaisesWhenBDoesNotFitA) {
    // B is read through the accessor for A's kind, so the error names A's kind: a Point A with a
    // colour B fails as a Point.
    EXPECT_EQ(ErrorDe([] { InterpolateValue(MakeZMPoint(0, 0), Color(1, 1, 1), 0.5); }), "Invalid Point value");
    EXPECT_EQ(ErrorDe([] { InterpolateValue(0, MakeZMPoint(0, 0), 0.5); }), "Invalid int value");
}

TEST(ZMValue, LerpIsNotClamped) {
    // Lerp is a + (b - a)·t with no clamp: t = 2 gives 2 + 2 × 2 = 6, and t = -1 gives 0.
    EXPECT_DOUBLE_EQ(Lerp(2, 4, 0.5), 3);
    EXPECT_DOUBLE_EQ(Lerp(2, 4, 2), 6);
    EXPECT_DOUBLE_EQ(Lerp(2, 4, -1), 0);
}
