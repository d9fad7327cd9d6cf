package at.qorv.Tablebright;

/** The apps that the library can run as, in the order of the library's own enumeration. */
enum Edition { KLONDIKE, SPIDER, PYRAMID, FREECELL }
