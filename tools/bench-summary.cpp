// Prints one table of benchmark figures against their goals: reads the goal list (bench/goals.txt)
// and the JSON reports of the benchmark programs, one file per program named after it
// ("ReplyConversionBench.json"), and judges each goal on the median of the repetitions.
#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: bench-summary GOALS REPORT.json...\n");
    return 2;
}

bool readText(const std::string& path, std::string* text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// --- Goals ---

enum class Comparison { None, AtMost, Below, AtLeast, Above };

struct Goal {
    std::string program;  // the benchmark program ("ReplyConversionBench")
    std::string run;      // the run name as the program reports it ("BM_ReplyConversion/20480")
    std::string figure;   // real_time, cpu_time, items_per_second, bytes_per_second or a counter
    Comparison comparison = Comparison::None;
    double limit = 0;       // in `unit` for times
    std::string unit;       // ns, us, ms or s for times; empty otherwise
    std::string limitText;  // as written
    std::string what;
};

bool isTimeFigure(const std::string& figure)
{
    return figure == "real_time" || figure == "cpu_time";
}

double nanosecondsPer(const std::string& unit)
{
    if (unit == "ns") return 1;
    if (unit == "us") return 1e3;
    if (unit == "ms") return 1e6;
    if (unit == "s") return 1e9;
    return 0;
}

bool parseComparison(const std::string& text, Comparison* comparison)
{
    static const std::map<std::string, Comparison> kComparisons = {
        {"-", Comparison::None}, {"<=", Comparison::AtMost}, {"<", Comparison::Below},
        {">=", Comparison::AtLeast}, {">", Comparison::Above}};
    auto it = kComparisons.find(text);
    if (it == kComparisons.end()) return false;
    *comparison = it->second;
    return true;
}

// One goal a line: program, run name, figure, comparison, limit, then what it measures.
// '#' starts a comment line. A time limit carries its unit ("5us"); "-" twice reports only.
bool parseGoals(const std::string& text, std::vector<Goal>* goals)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        std::istringstream fields(line);
        Goal goal;
        std::string comparison;
        if (!(fields >> goal.program >> goal.run >> goal.figure >> comparison >> goal.limitText) ||
            !parseComparison(comparison, &goal.comparison)) {
            std::fprintf(stderr, "bench-summary: goal line %d is not \"program run figure comparison limit what\"\n",
                         number);
            return false;
        }
        std::getline(fields >> std::ws, goal.what);
        while (!goal.what.empty() && (goal.what.back() == '\r' || goal.what.back() == ' ')) goal.what.pop_back();
        if (goal.comparison != Comparison::None) {
            char* end = nullptr;
            goal.limit = std::strtod(goal.limitText.c_str(), &end);
            goal.unit = end ? end : "";
            const bool timed = isTimeFigure(goal.figure);
            if (end == goal.limitText.c_str() || (timed && nanosecondsPer(goal.unit) == 0) ||
                (!timed && !goal.unit.empty())) {
                std::fprintf(stderr, "bench-summary: goal line %d has an unreadable limit \"%s\"%s\n", number,
                             goal.limitText.c_str(), timed ? " (times need ns, us, ms or s)" : "");
                return false;
            }
        }
        goals->push_back(goal);
    }
    return true;
}

// --- Reports ---

// The values of every figure of every run, by program, run name and figure; repetitions add values.
using Figures = std::map<std::string, std::map<std::string, std::map<std::string, std::vector<double>>>>;

std::string programOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

const char* stringField(const cJSON* object, const char* key)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(item) ? item->valuestring : nullptr;
}

// Times are kept in nanoseconds; everything else as reported. Aggregate rows are skipped: the
// median is taken over the repetitions themselves.
// The report's values that are not JSON numbers (a figure's spread over repetitions that all
// gave 0 is written as NaN) made null, so that the rest of the report still reads.
void nullNonNumbers(std::string* text)
{
    for (const char* word : {": NaN", ": -NaN", ": Infinity", ": -Infinity", ": nan", ": -nan", ": inf", ": -inf"}) {
        const std::string token = word;
        for (size_t at = text->find(token); at != std::string::npos; at = text->find(token, at)) {
            const size_t end = at + token.size();
            // Only a whole value: the next character ends it.
            if (end < text->size() && (*text)[end] != ',' && (*text)[end] != '\n' && (*text)[end] != '}') {
                at = end;
                continue;
            }
            text->replace(at, token.size(), ": null");
        }
    }
}

bool readReport(const std::string& path, Figures* figures)
{
    std::string text;
    if (!readText(path, &text)) {
        std::fprintf(stderr, "bench-summary: cannot read %s\n", path.c_str());
        return false;
    }
    nullNonNumbers(&text);
    cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    const cJSON* runs = root ? cJSON_GetObjectItemCaseSensitive(root, "benchmarks") : nullptr;
    if (!cJSON_IsArray(runs)) {
        std::fprintf(stderr, "bench-summary: %s is not a benchmark report\n", path.c_str());
        cJSON_Delete(root);
        return false;
    }
    auto& program = (*figures)[programOf(path)];
    const cJSON* run = nullptr;
    cJSON_ArrayForEach(run, runs)
    {
        const char* type = stringField(run, "run_type");
        const char* name = stringField(run, "run_name");
        if (!name) name = stringField(run, "name");
        if (!name || (type && std::strcmp(type, "iteration") != 0)) continue;
        if (cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(run, "error_occurred"))) continue;
        const char* unit = stringField(run, "time_unit");
        const double scale = nanosecondsPer(unit ? unit : "ns");
        auto& values = program[name];
        const cJSON* field = nullptr;
        cJSON_ArrayForEach(field, run)
        {
            if (!cJSON_IsNumber(field) || !field->string) continue;
            const std::string key = field->string;
            if (key == "iterations" || key == "repetitions" || key == "repetition_index" || key == "threads" ||
                key == "family_index" || key == "per_family_instance_index")
                continue;
            values[key].push_back(isTimeFigure(key) ? field->valuedouble * scale : field->valuedouble);
        }
    }
    cJSON_Delete(root);
    return true;
}

// --- Table ---

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Three significant digits, whole numbers from 100 on; large rates with a k, M or G.
std::string formatNumber(double value)
{
    const char* suffix = "";
    if (std::fabs(value) >= 1e9) {
        value /= 1e9;
        suffix = "G";
    } else if (std::fabs(value) >= 1e6) {
        value /= 1e6;
        suffix = "M";
    } else if (std::fabs(value) >= 1e4) {
        value /= 1e3;
        suffix = "k";
    }
    char text[64];
    std::snprintf(text, sizeof(text), std::fabs(value) >= 100 ? "%.0f%s" : "%.3g%s", value, suffix);
    return text;
}

// The unit a time of this many nanoseconds reads best in.
std::string unitFor(double nanoseconds)
{
    if (nanoseconds < 1e3) return "ns";
    if (nanoseconds < 1e6) return "us";
    if (nanoseconds < 1e9) return "ms";
    return "s";
}

bool holds(const Goal& goal, double value)
{
    switch (goal.comparison) {
    case Comparison::AtMost: return value <= goal.limit;
    case Comparison::Below: return value < goal.limit;
    case Comparison::AtLeast: return value >= goal.limit;
    case Comparison::Above: return value > goal.limit;
    case Comparison::None: break;
    }
    return true;
}

const char* comparisonText(Comparison comparison)
{
    switch (comparison) {
    case Comparison::AtMost: return "<=";
    case Comparison::Below: return "<";
    case Comparison::AtLeast: return ">=";
    case Comparison::Above: return ">";
    case Comparison::None: break;
    }
    return "";
}

struct Row {
    std::string what, benchmark, figure, now, spread, goal, verdict;
};

void printTable(const std::vector<Row>& rows)
{
    const Row heading{"what", "benchmark", "figure", "now", "spread", "goal", "holds"};
    size_t widths[6] = {};
    auto widen = [&](const Row& row) {
        const std::string* cells[6] = {&row.what, &row.benchmark, &row.figure, &row.now, &row.spread, &row.goal};
        for (int i = 0; i < 6; ++i) widths[i] = std::max(widths[i], cells[i]->size());
    };
    widen(heading);
    for (const Row& row : rows) widen(row);
    auto print = [&](const Row& row) {
        std::printf("%-*s  %-*s  %-*s  %*s  %-*s  %-*s  %s\n", static_cast<int>(widths[0]), row.what.c_str(),
                    static_cast<int>(widths[1]), row.benchmark.c_str(), static_cast<int>(widths[2]),
                    row.figure.c_str(), static_cast<int>(widths[3]), row.now.c_str(), static_cast<int>(widths[4]),
                    row.spread.c_str(), static_cast<int>(widths[5]), row.goal.c_str(), row.verdict.c_str());
    };
    print(heading);
    for (const Row& row : rows) print(row);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return usage();
    std::string goalText;
    if (!readText(argv[1], &goalText)) {
        std::fprintf(stderr, "bench-summary: cannot read the goals %s\n", argv[1]);
        return 2;
    }
    std::vector<Goal> goals;
    if (!parseGoals(goalText, &goals)) return 2;
    Figures figures;
    for (int i = 2; i < argc; ++i) {
        if (!readReport(argv[i], &figures)) return 2;
    }

    std::vector<Row> rows;
    int judged = 0, held = 0, missing = 0;
    for (const Goal& goal : goals) {
        Row row;
        row.what = goal.what;
        row.benchmark = goal.program + " " + goal.run;
        row.figure = goal.figure;
        row.goal = goal.comparison == Comparison::None ? "-" : std::string(comparisonText(goal.comparison)) + " " + goal.limitText;
        const std::vector<double>* values = nullptr;
        auto program = figures.find(goal.program);
        if (program != figures.end()) {
            auto run = program->second.find(goal.run);
            if (run != program->second.end()) {
                auto figure = run->second.find(goal.figure);
                if (figure != run->second.end() && !figure->second.empty()) values = &figure->second;
            }
        }
        if (!values) {
            row.now = "-";
            row.verdict = "not run";
            ++missing;
            rows.push_back(row);
            continue;
        }
        // Times are shown in the goal's unit, or in the one that suits them when there is none.
        const double middle = median(*values);
        const std::string unit = isTimeFigure(goal.figure) ? (goal.unit.empty() ? unitFor(middle) : goal.unit) : "";
        const double scale = unit.empty() ? 1 : nanosecondsPer(unit);
        const double value = middle / scale;
        row.now = formatNumber(value) + unit;
        if (values->size() > 1) {
            const auto range = std::minmax_element(values->begin(), values->end());
            row.spread = formatNumber(*range.first / scale) + ".." + formatNumber(*range.second / scale) + " (" +
                         std::to_string(values->size()) + " runs)";
        }
        if (goal.comparison == Comparison::None) {
            row.verdict = "-";
        } else {
            ++judged;
            const bool ok = holds(goal, value);
            if (ok) ++held;
            row.verdict = ok ? "yes" : "NO";
        }
        rows.push_back(row);
    }

    // Programs that no goal names, so a new benchmark shows up even before it declares one.
    for (const auto& program : figures) {
        const bool named = std::any_of(goals.begin(), goals.end(),
                                       [&](const Goal& goal) { return goal.program == program.first; });
        if (named) continue;
        Row row;
        row.what = "(no goal declared)";
        row.benchmark = program.first + " (" + std::to_string(program.second.size()) + " runs)";
        row.now = "-";
        row.goal = "-";
        row.verdict = "-";
        rows.push_back(row);
    }

    printTable(rows);
    std::printf("%d of %d goals hold", held, judged);
    if (missing > 0) std::printf("; %d not run", missing);
    std::printf("\n");
    return 0;
}
