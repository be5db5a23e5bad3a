#pragma once
// The small value records the animation engine works with. Every coordinate and channel is a
// 32-bit float. Several records give a second view of the same storage (an array, or the
// record split in parts); the views are anonymous unions, which g++ documents as a supported
// way of reading the same bytes through another member.
#include <array>
#include <cstdint>

using TZMPointArray = std::array<float, 2>;
using TZMPoint3DArray = std::array<float, 3>;
using TZMVectorArray = std::array<float, 3>;
using TZMVector3DArray = std::array<float, 4>;

struct TZMPoint {
    union {
        struct { float X, Y; };
        TZMPointArray V;
    };
};

struct TZMPoint3D {
    union {
        struct { float X, Y, Z; };
        TZMPoint3DArray V;
    };
};

struct TZMVector {
    union {
        struct { float X, Y, W; };
        TZMVectorArray V;
    };
};

struct TZMVector3D {
    union {
        struct { float X, Y, Z, W; };
        TZMVector3DArray V;
        struct { TZMPoint3D P; float PW; };
    };
};

// Colour with float channels 0.0 .. 1.0; X, Y, Z, W name the same channels.
struct TZMColorF {
    union {
        struct { float R, G, B, A; };
        struct { float X, Y, Z, W; };
    };
};

using TZMMatrixArray = std::array<TZMVector, 3>;
using TZMMatrix3DArray = std::array<TZMVector3D, 4>;

// 3x3 matrix, row by row; M gives the rows.
struct TZMMatrix {
    union {
        struct { float m11, m12, m13, m21, m22, m23, m31, m32, m33; };
        TZMMatrixArray M;
    };
};

// 4x4 matrix, row by row; M gives the rows.
struct TZMMatrix3D {
    union {
        struct {
            float m11, m12, m13, m14, m21, m22, m23, m24;
            float m31, m32, m33, m34, m41, m42, m43, m44;
        };
        TZMMatrix3DArray M;
    };
};

struct TZMSize {
    float Width, Height;
};

struct TZMRect {
    union {
        struct { float X, Y, Width, Height; };
        struct { TZMPoint Pos; TZMSize Size; };
    };
};

// A colour value of the platform's kind: red in the lowest byte, blue in the third.
using TColor = std::uint32_t;

inline TZMPoint MakeZMPoint(float X, float Y) {
    TZMPoint p{};
    p.X = X;
    p.Y = Y;
    return p;
}
