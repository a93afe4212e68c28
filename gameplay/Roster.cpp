// Roster: the creatures, made in the game's order, and their orders.
#include "gameplay/Roster.h"

#include "creatures/Butterfly.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "creatures/Wasp.h"

namespace {

using K = Roster::Kind;

// Each order lists kinds; every order but TouchOrder names every kind once.
const std::vector<K> Orders[] = {
    /* SetUpOrder */ {Roster::SpiderKind, Roster::DragonflyKind, Roster::SlugKind, Roster::ButterflyKind, Roster::WaspKind},
    /* StepOrder  */ {Roster::SpiderKind, Roster::SlugKind, Roster::DragonflyKind, Roster::WaspKind, Roster::ButterflyKind},
    /* ScoreOrder */ {Roster::SlugKind, Roster::SpiderKind, Roster::ButterflyKind, Roster::WaspKind, Roster::DragonflyKind},
    /* TouchOrder */ {Roster::SpiderKind, Roster::WaspKind, Roster::ButterflyKind, Roster::DragonflyKind},
    /* DrawOrder  */ {Roster::SpiderKind, Roster::SlugKind, Roster::DragonflyKind, Roster::WaspKind, Roster::ButterflyKind},
    /* CastOrder  */ {Roster::SpiderKind, Roster::SlugKind, Roster::WaspKind, Roster::ButterflyKind, Roster::DragonflyKind},
};

} // namespace

Roster::Roster()
{
    // Each creature goes in the slot of its own kind, which the typed getters' casts rely on, and
    // all slots are filled before makeOrders takes pointers to them.
    creatures_[SpiderKind] = std::make_unique<Spider>();
    creatures_[SlugKind] = std::make_unique<Slug>();
    creatures_[DragonflyKind] = std::make_unique<Dragonfly>();
    creatures_[WaspKind] = std::make_unique<Wasp>();
    creatures_[ButterflyKind] = std::make_unique<Butterfly>();
    makeOrders();
}

Roster::Roster(const Roster& other)
{
    // Each creature is copied from its typed counterpart, and makeOrders then builds fresh orders,
    // so this copy's orders point at its own creatures rather than the other roster's.
    creatures_[SpiderKind] = std::make_unique<Spider>(other.spider());
    creatures_[SlugKind] = std::make_unique<Slug>(other.slug());
    creatures_[DragonflyKind] = std::make_unique<Dragonfly>(other.dragonfly());
    creatures_[WaspKind] = std::make_unique<Wasp>(other.wasp());
    creatures_[ButterflyKind] = std::make_unique<Butterfly>(other.butterfly());
    makeOrders();
}

Roster& Roster::operator=(const Roster& other)
{
    // Copying state into the existing creatures keeps every pointer held in orders_ valid, which
    // is why the orders need no rebuilding here.
    spider() = other.spider();
    slug() = other.slug();
    dragonfly() = other.dragonfly();
    wasp() = other.wasp();
    butterfly() = other.butterfly();
    return *this;
}

Roster::~Roster() = default;

void Roster::makeOrders()
{
    // Walks order 0 through CastOrder and appends, by kind, pointers into creatures_; the vectors
    // start empty, so this runs once, from a constructor. TouchOrder ends up with four creatures,
    // the others with five.
    for (int order = 0; order <= CastOrder; ++order)
        for (K kind : Orders[order]) orders_[order].push_back(creatures_[kind].get());
}

// The cast holds because the constructors put a Spider in the SpiderKind slot; the same goes for
// each getter below.
Spider& Roster::spider() const { return static_cast<Spider&>(*creatures_[SpiderKind]); }
Slug& Roster::slug() const { return static_cast<Slug&>(*creatures_[SlugKind]); }
Dragonfly& Roster::dragonfly() const { return static_cast<Dragonfly&>(*creatures_[DragonflyKind]); }
Wasp& Roster::wasp() const { return static_cast<Wasp&>(*creatures_[WaspKind]); }
Butterfly& Roster::butterfly() const { return static_cast<Butterfly&>(*creatures_[ButterflyKind]); }
