/*
 * Draws a card as a face sprite whose back is a child laid over it, so turning a card only shows
 * or hides the back. Whenever the face or back picture changes, the back is fitted to the face's
 * width again.
 */
#include "table/Card.h"

#include "ui/CardSheets.h"

namespace tablebright {
namespace {

constexpr int restingShadowOpacity = 94;

std::string backPicture(int cardBack) {
    return format("cardBack_%dnew.webp", cardBack);
}

} // namespace

SpriteFrame asLargeAs(const Sprite& card, SpriteFrame picture) {
    // A picture 300 pixels wide, for a card 60 wide at content scale 2, gets density 300 / 120 =
    // 2.5. If either width is 0, the picture is returned unchanged.
    if (card.width() > 0 && picture.rect.size.width > 0)
        picture.density = picture.rect.size.width / (director().contentScale() * card.width());
    return picture;
}

std::string facePicture(Face face) {
    return ui::faceFrame(face.rank, static_cast<int>(face.suit));
}

Card::Card(Face face, int id, int cardBack)
    : Sprite(facePicture(face)), rank(face.rank), suit(face.suit), cardId(id),
      back_(add<Sprite>({.visible = false, .name = "Back"}, backPicture(cardBack))),
      shadow_(add<Sprite>(
          {.z = -1, .anchor = Vec2{0.5f, 0.489f}, .opacity = restingShadowOpacity, .name = "Shadow"},
          "cardShadow.webp")) {
    fitBack();
    centerChildren();
}

void Card::setBack(int cardBack) {
    back_.setPicture(backPicture(cardBack));
    fitBack();
}

void Card::reloadFace() {
    // Another deck's face may differ in size, which also moves the centre the children sit on.
    setPicture(facePicture(face()));
    fitBack();
    centerChildren();
}

void Card::showFirstHint(bool shown) {
    // Clears the old glow first, so repeated calls leave one at most.
    firstHint_.remove();
    if (shown && rank == ace)
        firstHint_ = add<Sprite>({.at = center(), .z = -1, .name = "FirstHint"}, "Hinteffect.webp");
}

void Card::calm(float scale) {
    stopAllActions();
    // Stopping a flight also drops the callback that would have cleared this.
    animating = false;
    setScale(scale);
    setRotation(0);
    shadow_.setOpacity(restingShadowOpacity);
    shadow_.setPosition(center());
}

void Card::fitBack() {
    // A back 80 wide on a card 60 wide is scaled to 0.75; one without width keeps 1.
    back_.setScale(back_.width() > 0 ? width() / back_.width() : 1);
}

void Card::centerChildren() {
    for (Node* child : children())
        child->setPosition(center());
}

} // namespace tablebright
