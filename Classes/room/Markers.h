#pragma once
// The pulsing "hint_image.png" markers that show what a tool can still treat. Markers pulse from the
// build on and are parked far away; picking a tool up moves the marker of every mark that still sits
// at its start onto its marker position.

#include <engine/base/Geometry.h>

#include <span>

namespace engine {
class Action;
class Node;
class Sprite;
}  // namespace engine

namespace quillamore {

inline constexpr const char* kMarkerImage = "hint_image.png";

// A scale to `to` in 0.5 s, then back to `back` in 0.5 s, without end.
engine::Action* markerPulse(float to, float back);

// A marker made, scaled, parked at `parked` in its parent's coordinates and pulsing.
engine::Sprite* addMarker(engine::Node* parent, engine::Vec2 parked, float scaleX, float scaleY,
                          float pulseTo, float pulseBack);

// Whether the marker of a mark should show: the mark still sits within 10 of its start.
bool markStillThere(const engine::Node* mark, engine::Vec2 start);
void placeMarker(engine::Node* marker, engine::Vec2 at);

// For each mark still within 10 of its start (both in the same coordinates), its marker moves to its
// marker position. Marks, markers, starts and marker positions are parallel.
template <class Mark, class Marker>
void showMarkers(std::span<Mark* const> marks, std::span<Marker* const> markers,
                 std::span<const engine::Vec2> starts, std::span<const engine::Vec2> markerPositions) {
    for (std::size_t i = 0;
         i < marks.size() && i < markers.size() && i < starts.size() && i < markerPositions.size(); ++i)
        if (markStillThere(marks[i], starts[i])) placeMarker(markers[i], markerPositions[i]);
}

template <class Marker>
void parkMarkers(std::span<Marker* const> markers, engine::Vec2 parked) {
    for (Marker* marker : markers) placeMarker(marker, parked);
}

}  // namespace quillamore
