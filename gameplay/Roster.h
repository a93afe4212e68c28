// Roster: the creatures of a wave besides the centipedes, in one place: it makes and owns them, and
// holds the orders the wave sets them up, steps, scores, touches and draws them in, and the about
// page's cast. The orders are the game's rules (random numbers are drawn in them, so every recorded game
// depends on them): a new creature gets its place in each.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "creatures/Creature.h"

class Butterfly;
class Dragonfly;
class Slug;
class Spider;
class Wasp;

class Roster {
public:
    enum Kind { SpiderKind, SlugKind, DragonflyKind, WaspKind, ButterflyKind, KindCount };
    enum Order { SetUpOrder, StepOrder, ScoreOrder, TouchOrder, DrawOrder, CastOrder };

    Roster();
    ~Roster();
    // A copy holds copies of every creature, in orders of its own.
    Roster(const Roster& other);
    // Every creature takes the other's state in place; the orders stay as they are.
    Roster& operator=(const Roster& other);

    // The creatures in the named order (a creature that never touches the shooter is not in TouchOrder).
    const std::vector<Creature*>& inOrder(Order order) const { return orders_[order]; }

    Creature& creature(Kind kind) const { return *creatures_[kind]; }
    Spider& spider() const;
    Slug& slug() const;
    Dragonfly& dragonfly() const;
    Wasp& wasp() const;
    Butterfly& butterfly() const;

private:
    void makeOrders();

    std::array<std::unique_ptr<Creature>, KindCount> creatures_;
    std::array<std::vector<Creature*>, CastOrder + 1> orders_;
};
