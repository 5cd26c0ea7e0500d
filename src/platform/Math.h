/*
 * Small value types for positions, colours and boxes; their operators return new values and leave
 * the operands as they were.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace zorvella {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Compares floats exactly, without a tolerance, so two results that differ only by rounding are
  // unequal.
  constexpr bool operator==(const Vector2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Component-wise product, as scales compose.
  constexpr Vector3 Scaled(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }

  static constexpr Vector3 zero() { return {}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
};

// A colour with float channels, 0 to 1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr bool operator==(const Color&) const = default;
  // Replaces the alpha and does not multiply it; to fade a colour, pass the product, as Polyline
  // does with `color.a`.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// A colour with byte channels, 0 to 255.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  constexpr bool operator==(const Color32&) const = default;
  // Dividing by 255 makes a full byte exactly 1; 51 becomes about 0.2.
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// An axis-aligned rectangle by centre and size, in reference units.
struct Rect {
  Vector2 center;
  Vector2 size;

  constexpr bool Contains(Vector2 p) const {
    // All four edges count as inside: a centre of 50 and a width of 20 cover x from 40 to 60
    // inclusive, so boxes that share an edge both contain a point on it. A negative size contains
    // nothing.
    return p.x >= center.x - size.x * 0.5f && p.x <= center.x + size.x * 0.5f &&
           p.y >= center.y - size.y * 0.5f && p.y <= center.y + size.y * 0.5f;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace zorvella
