// An event's picture under its puzzle of nine tiles, one for each level still to be won.
#pragma once

#include "challenges/events/EventStatus.h"
#include "ui/Engine.h"

namespace tablebright {

class Postcard : public Sprite {
public:
    Postcard(const EventStatus& event, MenuItem::Callback onMedal);

private:
    void addBadge(const EventStatus& event);
    void addTile(int number, const EventStatus& event);
    void addMedal(const EventStatus& event, MenuItem::Callback onTap);
    void presentMedal(MenuItem& medal);
};

} // namespace tablebright
