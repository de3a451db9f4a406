#pragma once
// The character selection's four-place carousel as data: the animals keep a fixed order around a
// ring, the places keep theirs, and one turn function says where each animal goes. The screen only
// runs the actions this describes.

#include <array>

namespace quillamore::carousel {

// Build and hit-test order of the animals (also the index into the screen's sprite table).
enum class Animal { Cat, Cow, Dog, Hippo };
inline constexpr int kAnimalCount = 4;

// Places in the order the ring visits them: the animal at one place moves to the next on a left turn.
enum class Place { Left, Back, Right, Front };

enum class Direction { Left, Right };

struct PlaceInfo {
    float x, y;         // design space
    float scaleFactor;  // times the scene's scale rule
};

// Z-orders given by a turn, by the role the animal plays in it.
inline constexpr int kZNewFront = 10;
inline constexpr int kZOldFront = 9;
inline constexpr int kZToBack = 8;
inline constexpr int kZRemaining = 7;
// Only the animal in front sits above this, so only it can be chosen.
inline constexpr int kZChoosableAbove = 9;
inline constexpr int kZFrontAtStart = 11;
inline constexpr int kZSidesAtStart = 9;

const PlaceInfo& placeInfo(Place place);

// Both carousel states run 1 to 4; a turn advances its own and sets the other to the complement.
// Left state 1 has the hippo in front, 2 the cow, 3 the dog, 4 the cat.
int nextState(int state);
int complementState(int state);

// Where an animal stands while the left state is leftState.
Place placeOf(Animal animal, int leftState);
Animal animalAt(Place place, int leftState);
// The animal whose position this one moves to in a turn: the next on the ring (left turn) or the
// previous one (right turn).
Animal neighbourFor(Animal animal, Direction direction);

struct TurnStep {
    Animal neighbour;   // whose current position the animal moves to
    Place destination;  // the place it takes
    int zOrder;         // by its role in the turn
};

struct CarouselStates {
    int left = 1;
    int right = 1;
};

// Every animal's part of a turn from the given states, indexed by Animal.
std::array<TurnStep, kAnimalCount> planTurn(Direction direction, CarouselStates states);
// The states after that turn.
CarouselStates statesAfterTurn(Direction direction, CarouselStates states);
// A right turn made while the right state is 1 scales by the x scale instead of the mean scale.
bool turnUsesXScale(Direction direction, CarouselStates states);

}  // namespace quillamore::carousel
