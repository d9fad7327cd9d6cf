package at.qorv.Tablebright;

import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.function.UnaryOperator;
import java.util.stream.Collectors;

/**
 * The words of a row of the leaderboards or the achievements, made of the game's own texts: the id
 * "freecell.best_score_one_cell" reads "Best score · 1 free cell" in the game's language.
 */
final class ReportCaptions {
    /** What is counted; the longest that starts an id's name wins. */
    private static final Map<String, String> FIGURES =
        Map.ofEntries(Map.entry("games_won", "Won"), Map.entry("wins", "Won"),
                      Map.entry("longest_winning_streak", "Siegesseriel"),
                      Map.entry("daily_challenges_solved", "ReportChallenges"),
                      Map.entry("trophies", "Trophies"), Map.entry("best_score", "ReportBestScore"),
                      Map.entry("best_score_easy", "ScoreEasy"), Map.entry("best_score_yukon", "ScoreYukon"),
                      Map.entry("best_vegas", "ScoreVegas"), Map.entry("wins_without_hints", "noHintsWin"),
                      Map.entry("wins_without_undo", "noUndoWin"), Map.entry("share_the_game", "shareapple"),
                      Map.entry("first_win", "ReportFirstWin"), Map.entry("win_count", "Won"));

    /** Which game or which variant; a name of a game stands as it is. */
    private static final Map<String, String> VARIANTS =
        Map.ofEntries(Map.entry("one_cell", "suitOneFre"), Map.entry("two_cells", "suitTwoFre"),
                      Map.entry("four_cells", "suitFourFre"), Map.entry("easy", "suitEasy"),
                      Map.entry("draw_one", "suitOneKlo"), Map.entry("draw_three", "suitTwoKlo"),
                      Map.entry("one_suit", "suitOne"), Map.entry("two_suits", "suitTwo"),
                      Map.entry("four_suits", "suitFour"));
    private static final Map<String, String> GAMES =
        Map.of("yukon", "Yukon", "spiderette", "Spiderette", "mode_one", "Pyramid", "mode_two", "Tri-Peaks");

    private ReportCaptions() {}

    /** {@code text} looks a key up in the game's language. */
    static String of(String id, UnaryOperator<String> text) {
        List<String> parts = partsOf(id, text);
        return parts.isEmpty() ? fromId(id) : String.join(" · ", parts);
    }

    /** Empty for an id whose words the game has no texts for. */
    static List<String> partsOf(String id, UnaryOperator<String> text) {
        String name = id.substring(id.lastIndexOf('.') + 1);
        String figure = FIGURES.keySet()
                            .stream()
                            .filter(start -> name.equals(start) || name.startsWith(start + "_"))
                            .max((a, b) -> a.length() - b.length())
                            .orElse(null);
        if (figure == null) {
            return List.of();
        }
        List<String> parts = new ArrayList<>(List.of(text.apply(FIGURES.get(figure))));
        String rest = name.substring(figure.length()).replaceFirst("^_", "");
        if (rest.isEmpty()) {
            return parts;
        } else if (VARIANTS.containsKey(rest)) {
            parts.add(text.apply(VARIANTS.get(rest)));
        } else if (GAMES.containsKey(rest)) {
            parts.add(GAMES.get(rest));
        } else if (rest.matches("\\d+|one|two|four")) {
            // A step of a series, such as the third of the win counts.
            parts.add(text.apply("ReportLevel") + " " + levelOf(rest));
        } else {
            return List.of();
        }
        return parts;
    }

    private static String levelOf(String rest) {
        return switch (rest) {
            case "one" -> "1";
            case "two" -> "2";
            case "four" -> "4";
            default -> rest;
        };
    }

    /** "best_score" reads "Best score", for an id that the game has no words for. */
    private static String fromId(String id) {
        String words = id.substring(id.lastIndexOf('.') + 1).replace('_', ' ');
        return words.isEmpty() ? words :
                words.substring(0, 1).toUpperCase(Locale.ROOT) + words.substring(1);
        }

        /** For the tests: every key that a caption may look up. */
        static List<String> keys() {
            List<String> keys = new ArrayList<>(FIGURES.values());
            keys.addAll(VARIANTS.values());
            keys.add("ReportLevel");
            return keys.stream().distinct().sorted().collect(Collectors.toList());
        }
    }
