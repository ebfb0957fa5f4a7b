-- Sets of actors to look at, by name. An actor's id is its place in the set.

ActorConfig = {
    Village = {"Elder", "Merchant", "Villager", "Knight", "Monster", "Boss"},
    Monsters = {"Monster", "Boss"},
}
