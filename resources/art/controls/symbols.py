"""Pictures that are one white icon: the bottom bar, the menus and the settings."""

from art.controls import icons
from art.controls.surfaces import GOLD, GREEN, GREY, RED, cast_shadow, disc, picture, plate, raised
from art.paint import fill
from art.palette import INK, PANEL, WHITE, alpha
from art.shapes import circle


def symbol(ctx, w, h, icon, size, rise=0):
    icons.draw(ctx, icon, w / 2, h / 2 - rise, size, lift=0.35)


def play_marker(ctx, w, h):
    """Blinks over the Play button when no move is left."""
    circle(ctx, w / 2, h / 2 - 4, 14.5)
    cast_shadow(ctx, blur=3, drop=0, opacity=0.9, tint=GOLD.light)
    fill(ctx, WHITE)
    icons.draw(ctx, icons.play_solid, w / 2, h / 2 - 4, 17, GREEN.base)


def quick_undo(ctx, w, h, pressed):
    """Sits left of the centre: the button is anchored at a fifth of its width."""
    plate(ctx, 1, h / 2 - 20, 40, 40, 20, 0.94, GREY.base if pressed else PANEL)
    icons.draw(ctx, icons.undo, 21, h / 2, 21)


def quick_auto(ctx, w, h, pressed):
    """As wide as a phone's corner allows at rest (the button stands 28.6 points from the edge at
    scale 0.9), which the caption "Auto" nearly fills there."""
    tone = GREEN._replace(light=GREEN.base) if pressed else GREEN
    raised(ctx, w / 2 - 31.5, h / 2 - 22, 63, 44, 12, tone, lip=2.5)


def badge(ctx, w, h, tone, icon=None):
    circle(ctx, w / 2, h / 2, w / 2 - 2)
    cast_shadow(ctx, blur=0.6, drop=0.5, opacity=0.5)
    fill(ctx, WHITE)
    disc(ctx, w / 2, h / 2, w / 2 - 3.2, tone.light, tone.base)
    if icon:
        icons.draw(ctx, icon, w / 2, h / 2, w * 0.5)


def page_dot(ctx, w, h):
    disc(ctx, w / 2, h / 2, w / 2 - 1, WHITE)


def turning_phone(ctx, w, h):
    icons.draw(ctx, icons.turning_phone, w / 2, h / 2, w - 4, INK)


def scroll_arrow(ctx, w, h):
    for step in range(3):
        tint = alpha(WHITE, 1 - step / 3)
        icons.draw(ctx, icons.chevron_up, w / 2, h / 2 - 24 - step * 15, 28, tint)
        icons.draw(ctx, icons.chevron_down, w / 2, h / 2 + 24 + step * 15, 28, tint)
    disc(ctx, w / 2, h / 2, 13, alpha(WHITE, 0.31))
    disc(ctx, w / 2, h / 2, 8, WHITE)


def jobs():
    return [
        # The bar's icons are small inside a finger-sized picture, and rise clear of their captions.
        picture("playButton", 56, 56, symbol, icons.play, 29, 4),
        picture("playButtonWhite", 56, 56, play_marker),
        picture("hintButton", 64, 62, symbol, icons.hint, 30, 3.5),
        picture("undoButton", 64, 62, symbol, icons.undo, 29, 3),
        picture("undoButtonAuto", 64, 62, symbol, icons.fast_forward, 30, 3),
        picture("settingsButton", 62, 60, symbol, icons.gear, 29, 3.5),
        picture("styleButton", 64, 62, symbol, icons.palette, 30, 3.5),
        picture("dailyButton", 64, 62, symbol, icons.calendar, 30, 3.5),
        picture("starButton", 64, 62, symbol, icons.star_outline, 30, 3.5),
        picture("buttonTut", 100, 100, symbol, icons.question, 64),
        picture("buttonLock", 80, 80, symbol, icons.lock, 48),
        picture("buttonUnlock", 80, 80, symbol, icons.unlock, 48),
        picture("undoButtonFast", 72, 60, quick_undo, False),
        picture("undoButtonFastSel", 72, 60, quick_undo, True),
        picture("undoButtonFastAuto", 80, 70, quick_auto, False),
        picture("undoButtonFastAutoSel", 80, 70, quick_auto, True),
        picture("MenuIconNew", 62, 62, symbol, icons.new_game, 56),
        picture("MenuIconReplay", 62, 62, symbol, icons.replay, 54),
        picture("MenuIconWin", 62, 62, symbol, icons.star_solid, 54),
        picture("MenuIconDaily", 62, 62, symbol, icons.crown, 54),
        picture("MenuIconCancel", 62, 62, symbol, icons.cross, 54),
        picture("MenuIconTrash", 58, 58, symbol, icons.trash, 50),
        picture("MenuIconStats", 52, 52, symbol, icons.statistics, 46),
        picture("MenuIconEvents", 44, 44, symbol, icons.medal, 38),
        picture("MenuIconGP", 40, 40, symbol, icons.podium, 34),
        picture("MenuIconGP_Ach", 40, 40, symbol, icons.trophy, 34),
        picture("soundOn", 96, 96, symbol, icons.sound_on, 84),
        picture("soundMiddle", 96, 96, symbol, icons.sound_low, 84),
        picture("soundOff", 96, 96, symbol, icons.sound_off, 84),
        picture("nextMonth", 72, 72, symbol, icons.chevron_left, 36),
        picture("notiDot", 18, 18, badge, RED),
        picture("eventChecked", 24, 24, badge, GREEN, icons.check),
        picture("dotWhite", 12, 12, page_dot),
        picture("RotatePopupSymbol", 96, 96, turning_phone),
        picture("scrollingArrow", 40, 136, scroll_arrow),
    ]
