#include "menu/Carousel.h"

namespace quillamore::carousel {
namespace {

constexpr int kStateCount = 4;

// Indexed by Place.
constexpr std::array<PlaceInfo, 4> kPlaces{{
    {210, 500, 0.7f},  // left
    {418, 500, 0.5f},  // back
    {630, 500, 0.7f},  // right
    {418, 500, 1.0f},  // front
}};

// The ring: cat, dog, cow, hippo, then cat again. Indexed by Animal, gives the place on the ring.
constexpr std::array<int, kAnimalCount> kRingIndex{
    0,  // cat
    2,  // cow
    1,  // dog
    3,  // hippo
};
constexpr std::array<Animal, kAnimalCount> kRing{Animal::Cat, Animal::Dog, Animal::Cow, Animal::Hippo};

// Indexed by state - 1.
constexpr std::array<int, kStateCount> kComplement{1, 4, 3, 2};

int wrap(int index) {
    return ((index % kAnimalCount) + kAnimalCount) % kAnimalCount;
}

int ringIndex(Animal animal) {
    return kRingIndex[static_cast<int>(animal)];
}

}  // namespace

const PlaceInfo& placeInfo(Place place) {
    return kPlaces[static_cast<int>(place)];
}

int nextState(int state) {
    return state % kStateCount + 1;
}

int complementState(int state) {
    return kComplement[wrap(state - 1)];
}

// At left state 1 the ring sits on the places in their own order (cat left, dog back, cow right,
// hippo front); each left turn shifts every animal one place on.
Place placeOf(Animal animal, int leftState) {
    return static_cast<Place>(wrap(ringIndex(animal) + leftState - 1));
}

Animal animalAt(Place place, int leftState) {
    return kRing[wrap(static_cast<int>(place) - (leftState - 1))];
}

Animal neighbourFor(Animal animal, Direction direction) {
    const int step = direction == Direction::Left ? 1 : -1;
    return kRing[wrap(ringIndex(animal) + step)];
}

CarouselStates statesAfterTurn(Direction direction, CarouselStates states) {
    if (direction == Direction::Left) {
        states.left = nextState(states.left);
        states.right = complementState(states.left);
    } else {
        states.right = nextState(states.right);
        states.left = complementState(states.right);
    }
    return states;
}

std::array<TurnStep, kAnimalCount> planTurn(Direction direction, CarouselStates states) {
    const int newLeft = statesAfterTurn(direction, states).left;
    std::array<TurnStep, kAnimalCount> steps{};
    for (int i = 0; i < kAnimalCount; ++i) {
        const auto animal = static_cast<Animal>(i);
        const Place destination = placeOf(animal, newLeft);
        int z = kZRemaining;
        if (destination == Place::Front)
            z = kZNewFront;
        else if (placeOf(animal, states.left) == Place::Front)
            z = kZOldFront;
        else if (destination == Place::Back)
            z = kZToBack;
        steps[i] = {neighbourFor(animal, direction), destination, z};
    }
    return steps;
}

bool turnUsesXScale(Direction direction, CarouselStates states) {
    return direction == Direction::Right && states.right == 1;
}

}  // namespace quillamore::carousel
