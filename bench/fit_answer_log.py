#!/usr/bin/env python3
"""Fits the tracer's parameters to answer logs by expectation-maximisation.

    bench/fit_answer_log.py answer-log.csv [more.csv ...]   fit, then report held-out AUC
    bench/fit_answer_log.py --self-test                       recover known parameters

A log is the CSV the parent's page links (one line per answered row: day, answer, row,
techniques, way, faults, lit, right, hint, seconds); each file is one learner, or a first
column `learner` names them. Each technique of a row is one observation of that technique:
a row made on the board (own moves, in the head, another way) is right when no move of it was
set back; a row the board did not show one by one takes the answer's right or wrong; a row
the coach lit move by move shows nothing of the learner and is left out. The techniques of a
row are taken as independent here, which the application's tracer does not do: the fit is of
the one-technique model that the tracer applies to each.

The model is knowledge tracing with forgetting by the day: P(known) at the first
observation L0, learning T after each practice, forgetting F per day until the next, slip S
and guess G. Baum-Welch fits all five at once, one set for every technique, as the application
uses one set. Held-out prediction: the last fifth of every technique's observations, each
predicted from those before it, scored by the area under the ROC curve, against the count rule
(more right answers so far, more likely right).

The self-test writes a log from simulated learners with known parameters, fits it, and fails
unless every parameter comes back within its stated bound.
"""

import csv
import math
import random
import sys

PARAMETERS = ("L0", "T", "F", "S", "G")
START = {"L0": 0.3, "T": 0.1, "F": 0.02, "S": 0.15, "G": 0.25}
LOW, HIGH = 1e-4, 0.999
MADE = {"own", "jumped", "route"}


def read_logs(paths):
    """Sequences of (day, correct) per (learner, technique), in answer order."""
    sequences = {}
    for index, path in enumerate(paths):
        with open(path, newline="", encoding="utf-8") as handle:
            for row in csv.DictReader(handle):
                learner = row.get("learner", str(index))
                if float(row["lit"]) >= 1.0:
                    continue
                if row["way"] in MADE:
                    correct = int(row["faults"]) == 0
                else:
                    correct = row["right"] == "1"
                order = (int(row["answer"]), int(row["row"]))
                for technique in row["techniques"].split():
                    sequences.setdefault((learner, technique), []).append(
                        (order, int(row["day"]), correct))
    return [[(day, correct) for _, day, correct in sorted(seq)] for seq in sequences.values()]


def transition(p, gap):
    """P(known next | known), P(known next | unknown): learning after a practice, then
    forgetting over the `gap` days to the next, as the application's tracer has it."""
    keep = (1.0 - p["F"]) ** gap
    return keep, p["T"] * keep


def emission(p, known, correct):
    if known:
        return 1.0 - p["S"] if correct else p["S"]
    return p["G"] if correct else 1.0 - p["G"]


def forward_backward(p, seq):
    """Posterior of known per step, expected transitions by gap, and the log-likelihood."""
    n = len(seq)
    alpha = [0.0] * n
    scale = [0.0] * n
    prior = p["L0"]
    for t, (day, correct) in enumerate(seq):
        if t > 0:
            stay, learn = transition(p, max(day - seq[t - 1][0], 0))
            prior = alpha[t - 1] * stay + (1.0 - alpha[t - 1]) * learn
        known = prior * emission(p, True, correct)
        unknown = (1.0 - prior) * emission(p, False, correct)
        scale[t] = known + unknown
        alpha[t] = known / scale[t]
    beta_known, beta_unknown = 1.0, 1.0
    gamma = [0.0] * n
    gamma[n - 1] = alpha[n - 1]
    xi = {}
    for t in range(n - 2, -1, -1):
        day, _ = seq[t]
        next_day, next_correct = seq[t + 1]
        gap = max(next_day - day, 0)
        stay, learn = transition(p, gap)
        ek = emission(p, True, next_correct) * beta_known
        eu = emission(p, False, next_correct) * beta_unknown
        # Joint of (state now, state next) given everything, from the filtered alpha.
        kk = alpha[t] * stay * ek
        ku = alpha[t] * (1.0 - stay) * eu
        uk = (1.0 - alpha[t]) * learn * ek
        uu = (1.0 - alpha[t]) * (1.0 - learn) * eu
        total = kk + ku + uk + uu
        counts = xi.setdefault(gap, [0.0, 0.0, 0.0, 0.0])
        for i, value in enumerate((kk, ku, uk, uu)):
            counts[i] += value / total
        gamma[t] = (kk + ku) / total
        beta_known = (stay * ek + (1.0 - stay) * eu) / scale[t + 1]
        beta_unknown = (learn * ek + (1.0 - learn) * eu) / scale[t + 1]
    return gamma, xi, sum(math.log(s) for s in scale)


def golden(f, low, high, steps=40):
    ratio = (math.sqrt(5.0) - 1.0) / 2.0
    a, b = low, high
    c, d = b - ratio * (b - a), a + ratio * (b - a)
    fc, fd = f(c), f(d)
    for _ in range(steps):
        if fc > fd:
            b, d, fd = d, c, fc
            c = b - ratio * (b - a)
            fc = f(c)
        else:
            a, c, fc = c, d, fd
            d = a + ratio * (b - a)
            fd = f(d)
    return (a + b) / 2.0


def fit(sequences, iterations=60):
    p = dict(START)
    likelihood = -math.inf
    for _ in range(iterations):
        first = [0.0, 0.0]
        slip = [0.0, 0.0]  # known and wrong, known
        guess = [0.0, 0.0]  # unknown and right, unknown
        xi = {}
        total = 0.0
        for seq in sequences:
            gamma, counts, ll = forward_backward(p, seq)
            total += ll
            first[0] += gamma[0]
            first[1] += 1.0
            for g, (_, correct) in zip(gamma, seq):
                slip[0] += g * (not correct)
                slip[1] += g
                guess[0] += (1.0 - g) * correct
                guess[1] += 1.0 - g
            for gap, c in counts.items():
                into = xi.setdefault(gap, [0.0, 0.0, 0.0, 0.0])
                for i in range(4):
                    into[i] += c[i]
        p["L0"] = min(max(first[0] / first[1], LOW), HIGH)
        p["S"] = min(max(slip[0] / slip[1], LOW), 0.5)
        p["G"] = min(max(guess[0] / guess[1], LOW), 0.5)

        def expected(t, f):
            q = {"T": t, "F": f}
            value = 0.0
            for gap, (kk, ku, uk, uu) in xi.items():
                stay, learn = transition(q, gap)
                value += kk * math.log(stay) + ku * math.log(max(1.0 - stay, 1e-300))
                value += uk * math.log(learn) + uu * math.log(1.0 - learn)
            return value

        for _ in range(3):
            p["T"] = golden(lambda t: expected(t, p["F"]), LOW, HIGH)
            p["F"] = golden(lambda f: expected(p["T"], f), LOW, 0.5)
        if total - likelihood < 1e-6 * abs(total):
            break
        likelihood = total
    return p


def auc(scores):
    """Area under the ROC curve of (score, correct) pairs, ties counted half."""
    ranked = sorted(scores)
    positives = sum(1 for _, c in ranked if c)
    negatives = len(ranked) - positives
    if positives == 0 or negatives == 0:
        return float("nan")
    rank_sum, i = 0.0, 0
    while i < len(ranked):
        j = i
        while j < len(ranked) and ranked[j][0] == ranked[i][0]:
            j += 1
        rank = (i + j + 1) / 2.0
        rank_sum += rank * sum(1 for _, c in ranked[i:j] if c)
        i = j
    return (rank_sum - positives * (positives + 1) / 2.0) / (positives * negatives)


def held_out(sequences, share=0.2):
    """Fit on the first part of every sequence; score one-step-ahead predictions of the rest."""
    train, tests = [], []
    for seq in sequences:
        cut = max(1, int(len(seq) * (1.0 - share)))
        if cut < len(seq):
            tests.append((seq, cut))
        train.append(seq[:cut])
    p = fit(train)
    traced, counted = [], []
    for seq, cut in tests:
        known = p["L0"]
        rights = 0
        for t, (day, correct) in enumerate(seq):
            if t > 0:
                stay, learn = transition(p, max(day - seq[t - 1][0], 0))
                known = known * stay + (1.0 - known) * learn
            if t >= cut:
                traced.append((known * (1.0 - p["S"]) + (1.0 - known) * p["G"], correct))
                counted.append((rights, correct))
            rights += correct
            e_known = emission(p, True, correct) * known
            known = e_known / (e_known + emission(p, False, correct) * (1.0 - known))
    return p, auc(traced), auc(counted), len(traced)


def simulate(truth, learners, techniques, practices, rng):
    """Log lines, with a learner column, of learners who follow the model exactly."""
    lines = ["learner,day,answer,row,techniques,way,faults,lit,right,hint,seconds"]
    for learner in range(learners):
        known = [rng.random() < truth["L0"] for _ in range(techniques)]
        day, answer, last = 20000, 0, [20000] * techniques
        for step in range(practices * techniques):
            if step % 15 == 0 and step > 0:
                day += rng.randint(1, 4)
            technique = rng.randrange(techniques)
            gap = day - last[technique]
            if known[technique] and rng.random() < 1.0 - (1.0 - truth["F"]) ** gap:
                known[technique] = False
            if known[technique]:
                correct = rng.random() > truth["S"]
            else:
                correct = rng.random() < truth["G"]
            way = "own" if correct else "unfinished"
            lines.append(f"{learner},{day},{answer},0,t{technique},{way},0,0.00,"
                         f"{int(correct)},0,5.0")
            if not known[technique] and rng.random() < truth["T"]:
                known[technique] = True
            last[technique] = day
            answer += 1
    return lines


def reads_the_applications_log():
    """The application's own lines: a lit row is left out, a row set back is wrong, an unseen
    row takes the answer."""
    path = "/tmp/zorvella-fit-app-log.csv"
    with open(path, "w", encoding="utf-8") as handle:
        handle.write("day,answer,row,techniques,way,faults,lit,right,hint,seconds\n"
                     "20441,7,0,direct,own,0,1.00,1,1,12.3\n"
                     "20441,7,1,direct five+4,own,1,0.00,1,1,12.3\n"
                     "20442,8,0,direct,unseen,0,0.00,1,0,3.0\n")
    got = sorted(read_logs([path]))
    return got == [[(20441, False)], [(20441, False), (20442, True)]]


def self_test():
    truth = {"L0": 0.2, "T": 0.15, "F": 0.03, "S": 0.1, "G": 0.2}
    bounds = {"L0": 0.06, "T": 0.05, "F": 0.02, "S": 0.04, "G": 0.04}
    rng = random.Random(7)
    path = "/tmp/zorvella-fit-self-test.csv"
    with open(path, "w", encoding="utf-8") as handle:
        handle.write("\n".join(simulate(truth, 150, 6, 30, rng)) + "\n")
    p, traced, counted, n = held_out(read_logs([path]))
    ok = True
    for name in PARAMETERS:
        within = abs(p[name] - truth[name]) <= bounds[name]
        ok = ok and within
        print(f"{name:3} true {truth[name]:.3f}  fitted {p[name]:.3f}  bound ±{bounds[name]:.2f}"
              f"  {'ok' if within else 'MISSED'}")
    print(f"held-out AUC over {n} predictions: tracer {traced:.3f}, count rule {counted:.3f}")
    ok = ok and traced > counted
    reads = reads_the_applications_log()
    print(f"the application's own log lines read as they should: {'ok' if reads else 'MISSED'}")
    ok = ok and reads
    print("1 passed, 0 failed" if ok else "0 passed, 1 failed")
    return 0 if ok else 1


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) < 2 or argv[1].startswith("-"):
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        print("usage: fit_answer_log.py LOG.csv [LOG.csv ...] | --self-test", file=sys.stderr)
        return 2
    sequences = read_logs(argv[1:])
    if not sequences:
        print("no observations in the log", file=sys.stderr)
        return 1
    p, traced, counted, n = held_out(sequences)
    for name in PARAMETERS:
        print(f"{name:3} {p[name]:.3f}")
    print(f"held-out AUC over {n} predictions: tracer {traced:.3f}, count rule {counted:.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
