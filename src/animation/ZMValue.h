#pragma once
// TZMValue: one value of one of the engine's kinds, as read from or written to a property,
// and the interpolation between two of them.
#include "animation/ZMRecords.h"

#include <cstdint>

class QObject;

enum TZMValueKind : std::int32_t {
    ivNull = 0,
    ivObject = 1,
    ivFloat = 2,
    ivInt = 3,
    ivPoint = 4,
    ivRect = 5,
    ivSize = 6,
    ivColor = 7,
    ivMatrix = 8,
    ivMatrix3D = 9,
};

class TZMValue {
public:
    TZMValue() : FKind(ivNull), FMatrix3D{} {}
    TZMValue(QObject* value) : FKind(ivObject), FMatrix3D{} { FObject = value; }
    TZMValue(float value) : FKind(ivFloat), FMatrix3D{} { FFloat = value; }
    // A double literal is taken as a float value (as a Single would be).
    TZMValue(double value) : TZMValue(static_cast<float>(value)) {}
    TZMValue(std::int32_t value) : FKind(ivInt), FMatrix3D{} { FInt = value; }
    TZMValue(const TZMPoint& value) : FKind(ivPoint), FMatrix3D{} { FPoint = value; }
    TZMValue(const TZMRect& value) : FKind(ivRect), FMatrix3D{} { FRect = value; }
    TZMValue(const TZMSize& value) : FKind(ivSize), FMatrix3D{} { FSize = value; }
    TZMValue(const TZMColorF& value) : FKind(ivColor), FMatrix3D{} { FColor = value; }
    TZMValue(const TZMMatrix& value) : FKind(ivMatrix), FMatrix3D{} { FMatrix = value; }
    TZMValue(const TZMMatrix3D& value) : FKind(ivMatrix3D), FMatrix3D{} { FMatrix3D = value; }

    static TZMValue Null() { return TZMValue(); }

    TZMValueKind Kind() const { return FKind; }
    bool IsNull() const { return FKind == ivNull; }

    // Each accessor raises vcl::Exception when the kind does not fit.
    float AsFloat() const;
    std::int32_t AsInt() const;
    QObject* AsObject() const;
    TZMPoint AsPoint() const;
    TZMRect AsRect() const;
    TZMSize AsSize() const;
    TZMColorF AsColor() const;
    TZMMatrix AsMatrix() const;
    TZMMatrix3D AsMatrix3D() const;

private:
    TZMValueKind FKind;
    union {
        QObject* FObject;
        float FFloat;
        std::int32_t FInt;
        TZMPoint FPoint;
        TZMRect FRect;
        TZMSize FSize;
        TZMColorF FColor;
        TZMMatrix FMatrix;
        TZMMatrix3D FMatrix3D;  // the largest member: zeroing it clears the whole payload
    };
};

// The colour as a colour value: each channel x 255 rounded (halves to even), low 8 bits kept,
// alpha dropped.
TColor ToColor(const TZMColorF& color);

// (B - A) x T + A, in extended precision. T is not clamped.
double Lerp(double A, double B, double T);
TZMPoint LerpZMPoint(const TZMPoint& from, const TZMPoint& to, double T);
TZMColorF LerpZMColorF(const TZMColorF& from, const TZMColorF& to, double T);
TZMMatrix3D LerpZMMatrix3D(const TZMMatrix3D& from, const TZMMatrix3D& to, double T);

// Interpolates by the kind of A, reading B through the accessor of that kind; kinds that
// cannot be interpolated give Null.
TZMValue InterpolateValue(const TZMValue& A, const TZMValue& B, double T);
