package at.qorv.Tablebright;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HexFormat;
import java.util.List;
import java.util.Map;
import java.util.function.UnaryOperator;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** What the activity decides without the library. */
final class DesktopTest {
    public static void main(String[] arguments) throws Exception {
        optionsGiveTheScreen();
        badOptionsEndWithCodeTwo();
        onlyWebAndMailAddressesOpen();
        everyRowOfTheReportsIsNamedInTheGamesWords();
        try (ScratchDirectory scratch = new ScratchDirectory()) {
            ofFilesOnlyTheShippedPagesOpen(scratch.path);
            photosAreTurnedUpright(scratch.path.resolve("photo.jpg"));
            upperCaseExtensionsAreMadeAcceptable(scratch.path);
        }
    }

    private static void optionsGiveTheScreen() throws Options.UsageException {
        String[][] cases = {
            {"--verbose", "TABLET 2048x1536"},
            {"--device phone", "PHONE 1080x1920"},
            {"--landscape --device long-phone", "LONG_PHONE 2340x1080"},
            {"--device large-tablet --portrait", "LARGE_TABLET 1668x2388"},
            {"--size 400x860", "LONG_PHONE 400x860"},
            {"--size 800x600 --portrait", "TABLET 600x800"},
        };
        for (String[] line : cases) {
            Options options = new Options(line[0].split(" "));
            Expect.same(line[1], options.device + " " + options.width + "x" + options.height, line[0]);
        }
        Expect.same(true, new Options("--edition", "spider").dataDirectory.endsWith("tablebright/spider"),
                    "folder");
        Expect.same("pt_BR", new Options("--locale", "pt_BR.UTF-8").locale.toString(), "locale");
    }

    private static void badOptionsEndWithCodeTwo() {
        for (String line : List.of("--nonsense", "--device", "--device watch", "--data-dir --verbose",
                                   "--size 0x0", "--size 800", "--size 99999999999x600", "--locale ../en")) {
            Expect.same(2, Launcher.launch(line.split(" "), SuperAppActivity::new), line);
        }
    }

    private static void onlyWebAndMailAddressesOpen() {
        String mail = Links.mailAddress("help@example.com", "A & B", "ä\n?x=1");
        Expect.same("mailto:help@example.com?subject=A%20%26%20B&body=%C3%A4%0A%3Fx%3D1", mail, "mail");
        for (String address : List.of(mail, "https://example.com/a?id=b", "http://example.com")) {
            Expect.same(true, Links.isWebOrMail(address), address);
        }
        for (String address : List.of("", "file:///etc/passwd", "/bin/sh", "--help",
                                      "https://example.com --flag", "javascript:https://example.com")) {
            Expect.same(false, Links.isWebOrMail(address), address);
        }
    }

    /** Pages come from the library, which may take them from the store; only those that ship are shown. */
    private static void ofFilesOnlyTheShippedPagesOpen(Path resources) throws IOException {
        Path pages = Files.createDirectories(resources.resolve("Pages"));
        Path policy = Files.writeString(pages.resolve("privacy de.html"), "<title>Datenschutz</title>");
        Path secret = Files.writeString(resources.resolve("secret.html"), "");
        Files.createSymbolicLink(pages.resolve("link.html"), secret);
        Files.writeString(pages.resolve("notes.txt"), "");
        String folder = pages.toUri().toString();
        Expect.same(policy.toRealPath(), Links.shippedPage(policy.toUri().toString(), pages),
                    "a shipped page");
        Expect.same(policy.toRealPath(), Links.shippedPage(folder + "../Pages/privacy%20de.html", pages),
                    "the page by a way round");
        for (String address : List.of(
                 folder + "../secret.html", folder + "link.html", folder + "notes.txt", folder,
                 folder + "missing.html", policy.toUri() + "?x=1", "file:///etc/passwd", "file:relative.html",
                 "https://example.com/privacy_en.html", pages.resolve("privacy de.html").toString())) {
            Expect.same(null, Links.shippedPage(address, pages), address);
        }
        Expect.same("Datenschutz", PageWindow.titleOf(Files.readString(policy)), "the page's title");
        Expect.same("Terms & <conditions>",
                    PageWindow.titleOf("<title>Terms &amp; &lt;conditions&gt;</title>"), "an escaped title");
    }

    /** The ids are the configuration's, and a new one must not show in English words only. */
    private static void everyRowOfTheReportsIsNamedInTheGamesWords() throws IOException {
        UnaryOperator<String> text = key -> "<" + key + ">";
        Map<String, String> rows =
            Map.of("freecell.best_score_one_cell", "<ReportBestScore> · <suitOneFre>",
                   "klondike.best_vegas_draw_one", "<ScoreVegas> · <suitOneKlo>", "pyramid.wins_mode_two",
                   "<Won> · Tri-Peaks", "achievement.win_count_3", "<Won> · <ReportLevel> 3",
                   "spider.wins_spiderette", "<Won> · Spiderette", "freecell.something_new", "Something new");
        rows.forEach((id, caption) -> Expect.same(caption, ReportCaptions.of(id, text), id));

        Path config = Path.of(System.getProperty("project.root"), "src", "app", "Config.h");
        Matcher ids = Pattern.compile("\"((freecell|klondike|pyramid|spider|achievement)\\.[a-z0-9_]+)\"")
                          .matcher(Files.readString(config));
        int count = 0;
        for (; ids.find(); count++) {
            Expect.same(false, ReportCaptions.partsOf(ids.group(1), text).isEmpty(), ids.group(1));
        }
        Expect.same(true, count > 50, "the ids found in " + config);
    }

    private static void photosAreTurnedUpright(Path photo) throws IOException {
        String exif = "ffd8"
                      + "ffe000040000"
                      + "ffe10022457869660000";
        String bigEndian = exif + "4d4d002a00000008"
                           + "0001"
                           + "0112000300000001";
        Map<String, Integer> codes =
            Map.of(bigEndian + "0001", 0, bigEndian + "0003", 1, bigEndian + "0008", 2,
                   exif + "49492a0008000000"
                       + "0100"
                       + "1201030001000000"
                       + "0600",
                   3, bigEndian, 0, exif + "4d4d002affffff00", 0, "89504e47", 0, "", 0);
        for (var file : codes.entrySet()) {
            Files.write(photo, HexFormat.of().parseHex(file.getKey()));
            Expect.same(file.getValue(), PhotoOrientation.rotationCode(photo), file.getKey());
        }
    }

    private static void upperCaseExtensionsAreMadeAcceptable(Path data) throws IOException {
        PhotoPicker picker = new PhotoPicker(null, data);
        Path copy = picker.acceptable(Files.writeString(data.resolve("IMG_1.JPG"), "pixels"));
        Expect.same(true, copy.toString().endsWith(".jpg"), "the copy's name");
        Expect.same("pixels", Files.readString(copy), "the copy");
        Expect.same(Path.of("/Photos/a.png"), picker.acceptable(Path.of("/Photos/a.png")),
                    "a name that will do");
    }
}
