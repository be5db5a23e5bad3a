/*
 * Turns TZMValue payloads back into their kinds and interpolates between two values of one kind.
 * Each accessor checks FKind and raises vcl::Exception through Falla on a mismatch. Float and int
 * convert into each other, and Null reads as zero. InterpolateValue picks its way by A's kind,
 * reads B through that kind's accessor and blends the two with Lerp, so a B of an unfitting kind
 * raises instead of giving Null.
 */
#include "animation/ZMValue.h"

#include "platform/vcl/Excepciones.h"

#include <cmath>
#include <limits>

namespace {

// Every failure in this file goes through here, so each mismatch raises a plain vcl::Exception
// with an English text.
[[noreturn]] void Falla(const char* texto) {
    throw vcl::Exception(QString::fromLatin1(texto));
}

// Rounds to the nearest integer, halves to the even neighbour. A value that no 32-bit
// integer holds (or not a number) is an invalid int value rather than a wrapped one.
std::int32_t RedondearPar(double valor) {
    // nearbyint follows the current rounding mode, which rounds halves to even by default: 2.5
    // gives 2 and 3.5 gives 4. The negated range test also rejects NaN, because every comparison
    // with NaN is false.
    const double r = std::nearbyint(valor);
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        Falla("Invalid int value");
    return static_cast<std::int32_t>(r);
}

}  // namespace

TColor ToColor(const TZMColorF& color) {
    auto canal = [](float c) -> TColor {
        // lrint rounds halves to even; only the low byte is kept, nothing is clamped.
        return static_cast<TColor>(std::lrint(static_cast<double>(c) * 255.0)) & 0xFFu;
    };
    return canal(color.R) | (canal(color.G) << 8) | (canal(color.B) << 16);
}

float TZMValue::AsFloat() const {
    switch (FKind) {
    case ivFloat: return FFloat;
    case ivInt: return static_cast<float>(FInt);
    case ivNull: return 0.0f;
    // Any other kind, such as ivPoint, raises here; Falla never returns, so no return is needed
    // after the switch.
    default: Falla("Invalid float value");
    }
}

std::int32_t TZMValue::AsInt() const {
    switch (FKind) {
    case ivInt: return FInt;
    // A float is rounded with halves to even, not truncated: 2.7 gives 3 and -2.5 gives -2. A
    // float outside the int range raises.
    case ivFloat: return RedondearPar(FFloat);
    case ivNull: return 0;
    default: Falla("Invalid int value");
    }
}

QObject* TZMValue::AsObject() const {
    if (FKind != ivObject) Falla("Invalid instance value");
    return FObject;
}

TZMPoint TZMValue::AsPoint() const {
    if (FKind != ivPoint) Falla("Invalid Point value");
    return FPoint;
}

TZMRect TZMValue::AsRect() const {
    if (FKind != ivRect) Falla("Invalid Rect value");
    return FRect;
}

TZMSize TZMValue::AsSize() const {
    if (FKind != ivSize) Falla("Invalid Size value");
    return FSize;
}

TZMColorF TZMValue::AsColor() const {
    if (FKind != ivColor) Falla("Invalid color value");
    return FColor;
}

TZMMatrix TZMValue::AsMatrix() const {
    if (FKind != ivMatrix) Falla("Invalid matrix value");
    return FMatrix;
}

TZMMatrix3D TZMValue::AsMatrix3D() const {
    if (FKind != ivMatrix3D) Falla("Invalid 3D matrix value");
    return FMatrix3D;
}

double Lerp(double A, double B, double T) {
    // The difference B - A is taken in long double, so it loses no bits before the scaling. A T
    // outside 0..1 extrapolates.
    const long double a = A;
    return static_cast<double>((static_cast<long double>(B) - a) * static_cast<long double>(T) + a);
}

TZMPoint LerpZMPoint(const TZMPoint& from, const TZMPoint& to, double T) {
    TZMPoint r{};
    for (int i = 0; i < 2; ++i) r.V[i] = static_cast<float>(Lerp(from.V[i], to.V[i], T));
    return r;
}

TZMColorF LerpZMColorF(const TZMColorF& from, const TZMColorF& to, double T) {
    TZMColorF r{};
    r.R = static_cast<float>(Lerp(from.R, to.R, T));
    r.G = static_cast<float>(Lerp(from.G, to.G, T));
    r.B = static_cast<float>(Lerp(from.B, to.B, T));
    r.A = static_cast<float>(Lerp(from.A, to.A, T));
    return r;
}

TZMMatrix3D LerpZMMatrix3D(const TZMMatrix3D& from, const TZMMatrix3D& to, double T) {
    TZMMatrix3D r{};
    for (int fila = 0; fila < 4; ++fila)
        for (int col = 0; col < 4; ++col)
            r.M[fila].V[col] = static_cast<float>(Lerp(from.M[fila].V[col], to.M[fila].V[col], T));
    return r;
}

TZMValue InterpolateValue(const TZMValue& A, const TZMValue& B, double T) {
    switch (A.Kind()) {
    case ivFloat: return static_cast<float>(Lerp(A.AsFloat(), B.AsFloat(), T));
    // Both ends are read as ints, blended in double and rounded: from 1 to 4 at T 0.5 gives 2.5,
    // which rounds to 2.
    case ivInt: return RedondearPar(Lerp(A.AsInt(), B.AsInt(), T));
    case ivPoint: return LerpZMPoint(A.AsPoint(), B.AsPoint(), T);
    case ivColor: return LerpZMColorF(A.AsColor(), B.AsColor(), T);
    case ivMatrix3D: return LerpZMMatrix3D(A.AsMatrix3D(), B.AsMatrix3D(), T);
    // Object, rect, size, 2D matrix and Null values are not blended, and B is not read at all for
    // them.
    default: return TZMValue::Null();
    }
}
