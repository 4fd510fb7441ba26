// Reading a database-sized document with the own parser against libxml2's
// xmlReadMemory on the same bytes, plus the memory the node tree takes.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <malloc.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "base/Stream.h"
#include "base/XmlParser.h"

namespace {

// Generates one 20 MiB document from a fixed seed and gives the same bytes to both parsers. Before
// the benchmarks run, main prints what each parser's tree adds to the heap. The benchmarks then
// report through TRatioReporter, which prints as usual but also keeps the time per iteration by
// function name, so that main can print the speed ratio afterwards. The document is built on first
// use and shared from then on.
constexpr size_t kDocumentBytes = 20u << 20;

class TDocumentMaker {
public:
    // Appends whole items until the target is reached, so the result runs past it by the last item
    // and the closing tags. The extra 4096 bytes reserved leave room for that without another
    // allocation. Each call draws further numbers from FRng, so a second call would give different
    // text.
    std::string Make(size_t targetBytes) {
        std::string out;
        out.reserve(targetBytes + 4096);
        out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<passwordfile version=\"16\"><encrypted>";
        out += "<intencsalt>" + Base64(32) + "</intencsalt><intencmode>1</intencmode><passwords>";
        size_t item = 0;
        while (out.size() < targetBytes) {
            if (item % 50 == 0) {
                // The first folder has no predecessor to close; the last one is closed after the
                // loop, which therefore has to run at least once.
                if (item) out += "</group>";
                out += "<group name=\"Folder " + std::to_string(item / 50) + "\" fingerprint=\"" + Guid() +
                       "\" imageindex=\"6\" imagecustom=\"0\" lastmod=\"" + DayNumber() +
                       "\" category=\"\" comments=\"\">";
            }
            Item(out, item++);
        }
        out += "</group></passwords><infoclasses>255</infoclasses></encrypted></passwordfile>";
        FItems = item;
        return out;
    }
    size_t Items() const { return FItems; }

private:
    // Writes the value as it is, without escaping, so callers must pass text that is already valid
    // XML, as Item does with "&amp;".
    void Element(std::string& out, const char* name, const std::string& value) {
        out += '<';
        out += name;
        out += '>';
        out += value;
        out += "</";
        out += name;
        out += '>';
    }
    // Both bounds are included.
    std::string Num(int lo, int hi) { return std::to_string(std::uniform_int_distribution<int>(lo, hi)(FRng)); }
    std::string Base64(int bytes) {
        static const char a[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string s;
        // Four characters for each started group of three bytes: 16 bytes give 18 / 3 * 4 = 24
        // characters, 32 bytes give 44.
        const int chars = (bytes + 2) / 3 * 4;
        for (int i = 0; i < chars; ++i) s += a[FRng() % 64];
        // Overwrites the tail with the padding a real encoding would have: 16 % 3 is 1, so two "="
        // are set; 32 % 3 is 2, so one. The characters before it are random and encode nothing.
        if (bytes % 3) s.replace(s.size() - (3 - bytes % 3), 3 - bytes % 3, std::string(3 - bytes % 3, '='));
        return s;
    }
    std::string Guid() {
        std::string s = Base64(24).substr(0, 36);
        // Maps each character to a hex digit by its code: "A" is 65, and 65 % 16 gives "1".
        for (char& c : s) c = "0123456789ABCDEF"[static_cast<unsigned char>(c) % 16];
        s[8] = s[13] = s[18] = s[23] = '-';
        return s;
    }
    // The fraction follows a comma, not a point. The bounds fix the width at five digits, the
    // comma and ten digits.
    std::string DayNumber() { return Num(40000, 46000) + "," + Num(1000000, 9999999) + Num(100, 999); }
    void Item(std::string& out, size_t n) {
        out += "<item>";
        // Every seventh item, starting with 0, carries an entity, so that the parsers also have
        // decoding to do.
        Element(out, "description", n % 7 ? "Account " + std::to_string(n) : "Tom &amp; Jerry " + std::to_string(n));
        Element(out, "type", Num(1, 9));
        // Alternates between 24 characters for even items and 44 for odd ones.
        Element(out, "password", Base64(16 * (1 + n % 2)));
        Element(out, "username", Base64(16));
        Element(out, "url", Base64(32));
        Element(out, "comment", Base64(48));
        Element(out, "lastmodified", DayNumber());
        Element(out, "expirydate", Num(45000, 47000));
        Element(out, "importance", Num(0, 2));
        Element(out, "fingerprint", Guid());
        Element(out, "secondeye", "1");
        Element(out, "intencmode", "3");
        Element(out, "template", "{USERNAME}{TAB}{PASSWORD}{ENTER}");
        Element(out, "imageindex", Num(3, 122));
        Element(out, "imagecustom", "1");
        Element(out, "paramstr", "-x");
        Element(out, "category", "Banking");
        Element(out, "custombrowser", "firefox");
        Element(out, "autocompletemethod", "1");
        Element(out, "loginid", "user");
        Element(out, "passid", "pass");
        Element(out, "created", DayNumber());
        Element(out, "lastaccessed", DayNumber());
        Element(out, "donotaddon", "1");
        Element(out, "markassafe", "1");
        Element(out, "safemode", "1");
        Element(out, "rndtype", "2");
        Element(out, "rndcustom", "abc");
        Element(out, "usagecount", Num(1, 500));
        Element(out, "keephistory", "1");
        Element(out, "tags", "work,mail");
        Element(out, "author", "alice");
        Element(out, "ownerid", Num(1000, 9999));
        Element(out, "warnmsg", "Ask first");
        Element(out, "warnlvl", "1");
        Element(out, "warnverify", "yes");
        Element(out, "serverrqrd", "1");
        Element(out, "secret", "JBFHX9CSUMMI2IFV");
        out += "<urls><url>" + Base64(24) + "</url></urls>";
        // Empty elements with attributes, which exercise a different path from the text elements
        // above.
        out += "<customfields><field name=\"IDS_CardNumber\" value=\"" + Base64(16) +
               "\" /><field name=\"PIN\" value=\"" + Base64(16) + "\" visible=\"0\" /></customfields>";
        out += "</item>";
    }

    // The fixed seed makes the document the same from run to run, so that timings stay comparable.
    std::mt19937 FRng{20240601};
    // Stays 0 until Make has finished, so Items is meaningful only after Document has been called.
    size_t FItems = 0;
};

TDocumentMaker gMaker;

const std::string& Document() {
    static const std::string doc = gMaker.Make(kDocumentBytes);
    return doc;
}

void BM_NvLoadFromStream(benchmark::State& state) {
    nv::TMemoryStream stream(Document());
    for (auto _ : state) {
        stream.SetPosition(0);
        // Created and destroyed within the iteration, so freeing the tree is timed here just as
        // xmlFreeDoc is below.
        nv::TXmlParser p;
        p.LoadFromStream(stream);
        benchmark::DoNotOptimize(p.Root.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_NvLoadFromStream)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibXml2ReadMemory(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        xmlDocPtr d = xmlReadMemory(doc.data(), static_cast<int>(doc.size()), nullptr, nullptr, 0);
        benchmark::DoNotOptimize(d);
        // A null document still reaches xmlFreeDoc, which accepts it.
        if (!d) state.SkipWithError("libxml2 failed to read the document");
        xmlFreeDoc(d);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_LibXml2ReadMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NvGetText(benchmark::State& state) {
    nv::TXmlParser p;
    // Parsed once outside the loop, so only writing the text is timed; the byte rate refers to the
    // source document, not to the text produced.
    p.LoadText(Document());
    for (auto _ : state) benchmark::DoNotOptimize(p.GetText());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_NvGetText)->Unit(benchmark::kMillisecond)->UseRealTime();

// Bytes in use on the heap, including the allocator's own overhead.
size_t HeapInUse() {
    // The keyword struct is needed because a function of the same name hides the type. Large
    // blocks that malloc maps directly are counted only in hblkhd, hence the sum of both fields.
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

void ReportMemory() {
    const std::string& doc = Document();
    nv::TMemoryStream stream(doc);
    // Taken once the document and its stream exist, so neither is charged to the tree.
    const size_t before = HeapInUse();
    {
        nv::TXmlParser p;
        p.LoadFromStream(stream);
        p.SecureClear();  // the loaded text is not part of the tree
        // Must be read while p is alive, as its destructor releases the tree.
        const size_t tree = HeapInUse() - before;
        std::printf("document: %.1f MB, %zu entries\n", doc.size() / 1048576.0, gMaker.Items());
        std::printf("own parser node tree: %.1f MB = %.2f x the document (budget 3.00)\n", tree / 1048576.0,
                    static_cast<double>(tree) / doc.size());
    }
    // A new baseline, so that anything still held after the first measurement is not charged to
    // libxml2.
    const size_t beforeLib = HeapInUse();
    xmlDocPtr d = xmlReadMemory(doc.data(), static_cast<int>(doc.size()), nullptr, nullptr, 0);
    const size_t lib = HeapInUse() - beforeLib;
    xmlFreeDoc(d);
    std::printf("libxml2 tree:         %.1f MB = %.2f x the document\n", lib / 1048576.0,
                static_cast<double>(lib) / doc.size());
}

// Keeps the mean real time per iteration while the console output stays as usual. Aggregate rows
// such as means and medians are skipped, and so are runs without iterations, which would divide by
// zero. The key is the bare function name, without suffixes such as "/real_time", so main can look
// it up by the plain name; a repeated run replaces the earlier value.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                FTimes[r.run_name.function_name] = r.real_accumulated_time / static_cast<double>(r.iterations);
    }
    // Returns 0 for a benchmark that did not run, for example one left out by a filter; main then
    // prints no ratio.
    double Time(const std::string& name) const {
        auto it = FTimes.find(name);
        return it == FTimes.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> FTimes;
};

}  // namespace

int main(int argc, char** argv) {
    xmlInitParser();
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so anything left over is a mistyped argument and
    // ends the program before the long work starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ReportMemory();
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double own = reporter.Time("BM_NvLoadFromStream");
    const double lib = reporter.Time("BM_LibXml2ReadMemory");
    // Above 1 the own parser is faster: 300 ms for libxml2 against 200 ms gives 1.50.
    if (own > 0 && lib > 0)
        std::printf("speed ratio libxml2 time / own parser time: %.2f (budget >= 1.00)\n", lib / own);
    benchmark::Shutdown();
    // Frees libxml2's global state, so it has to come after the last use of that library.
    xmlCleanupParser();
    return 0;
}
