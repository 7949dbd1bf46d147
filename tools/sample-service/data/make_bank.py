#!/usr/bin/env python3
"""Writes bank.json, the sample question bank of the stand-in service.

Run it from anywhere after editing the questions below; the output is committed.
Statements and options are written with character references for ease and stored as plain
characters; comments keep their references, as the service sends them.
Each question is (difficulty, statement, options, correct, comment) plus optional keywords:
image (a picture name from PICTURES), no_number, no_session, skip3 (the third option is left out,
so the service sends no "opcion3").
"""
import html
import json
import pathlib

SUBJECTS = [
    ("Mathematics", "MAT"),
    ("Physics", "PHY"),
    ("Chemistry", "CHE"),
    ("Biology", "BIO"),
    ("History & Geography", "HIST&GEO"),
    ("English Language", "ENG"),
]

# Picture name as the questions give it -> SVG master in pictures/.
PICTURES = {
    "right triangle.png": "right-triangle.svg",
    "parabola.png": "parabola.svg",
    "forces & levers.png": "lever.svg",
    "circuit.png": "circuit.svg",
    "cell.png": "cell.svg",
    "benzene.png": "benzene.svg",
    "map-rivers.png": "rivers.svg",
}

# Exam sessions as their four-digit year; the app shows the last two digits ("2019" as "19").
SESSIONS = ["2018", "2019", "2020", "2021", "2022", "2023", "2024"]


def q(difficulty, statement, options, correct, comment, **extra):
    return dict(difficulty=difficulty, statement=statement, options=options, correct=correct,
                comment=comment, **extra)


BANK = {
    "MAT": [
        q(1, "What is the value of 7 &times; 8?", ["54", "56", "58", "64"], 2,
          "7 &times; 8 = 56. A quick check: 7 &times; 8 = 7 &times; 10 &minus; 7 &times; 2 = 70 &minus; 14."),
        q(1, "Solve for x: 3x + 5 = 20.", ["3", "4", "5", "6", "15"], 3,
          "Subtract 5 from both sides (3x = 15), then divide by 3: x = 5."),
        q(1, "What is 25% of 80?", ["15", "20", "25", "40"], 2,
          "25% is one quarter, and a quarter of 80 is 20."),
        q(1, "Which of these numbers is prime?", ["21", "27", "29", "33"], 3,
          "29 has no divisors other than 1 and itself; 21 = 3 &times; 7, 27 = 3&sup3;, 33 = 3 &times; 11."),
        q(1, "What is the perimeter of a square with sides of 6 cm?", ["12 cm", "24 cm", "36 cm", "30 cm"], 2,
          "A square has four equal sides: 4 &times; 6 cm = 24 cm. Do not confuse it with the area, 36 cm&sup2;."),
        q(1, "Simplify the fraction 18/24.", ["2/3", "3/4", "4/5", "9/16"], 2,
          "Divide numerator and denominator by their greatest common divisor, 6: 18/24 = 3/4.", no_number=True),
        q(1, "How many degrees do the interior angles of a triangle add up to?", ["90&deg;", "180&deg;", "270&deg;", "360&deg;"], 2,
          "In any plane triangle the three interior angles add up to 180&deg;."),
        q(1, "What is the square root of 144?", ["11", "12", "14", "72"], 2,
          "12 &times; 12 = 144, so &radic;144 = 12.", no_session=True),
        q(2, "The two shorter sides of a right triangle measure 6 and 8. How long is the hypotenuse?", ["9", "10", "12", "14", "48"], 2,
          "By Pythagoras, c&sup2; = 6&sup2; + 8&sup2; = 36 + 64 = 100, so c = 10.", image="right triangle.png"),
        q(2, "What is the derivative of f(x) = x&sup3;?", ["x&sup2;", "3x&sup2;", "3x", "x&sup3;/3"], 2,
          "The power rule: the derivative of x&#8319; is n&middot;x&#8319;&#8315;&sup1;, here 3x&sup2;."),
        q(2, "Solve the system x + y = 10, x &minus; y = 4.", ["x = 7, y = 3", "x = 6, y = 4", "x = 8, y = 2", "x = 5, y = 5"], 1,
          "Adding both equations gives 2x = 14, so x = 7 and then y = 3."),
        q(2, "The parabola in the picture is y = x&sup2; &minus; 4x + 3. Where does it cross the x-axis?", ["x = 1 and x = 3", "x = &minus;1 and x = &minus;3", "x = 0 and x = 4"], 1,
          "Factorise: x&sup2; &minus; 4x + 3 = (x &minus; 1)(x &minus; 3), which is zero at x = 1 and x = 3.", image="parabola.png", skip3=True,
          extra_option="x = 2 only"),
        q(2, "What is log&#8321;&#8320;(1000)?", ["2", "3", "10", "100"], 2,
          "10&sup3; = 1000, so the base-10 logarithm of 1000 is 3."),
        q(2, "A coin is tossed twice. What is the probability of getting two heads?", ["1/2", "1/3", "1/4", "3/4"], 3,
          "The four equally likely outcomes are HH, HT, TH and TT; only one of them is HH."),
        q(2, "What is the sum of the first 10 positive integers?", ["45", "50", "55", "100"], 3,
          "Use n(n + 1)/2 = 10 &times; 11 / 2 = 55."),
        q(2, "What is sin(30&deg;)?", ["1/2", "&radic;2/2", "&radic;3/2", "1"], 1,
          "In a 30&ndash;60&ndash;90 triangle the side opposite 30&deg; is half the hypotenuse.", no_number=True),
        q(2, "A price of 200 rises by 10% and then falls by 10%. What is the final price?", ["196", "198", "200", "202"], 2,
          "200 &times; 1.1 = 220, and 220 &times; 0.9 = 198. The two changes do &lt;b&gt;not&lt;/b&gt; cancel out."),
        q(3, "What is the integral of 2x from 0 to 3?", ["6", "9", "12", "18"], 2,
          "An antiderivative of 2x is x&sup2;; evaluate it: 3&sup2; &minus; 0&sup2; = 9."),
        q(3, "What is the limit of (1 + 1/n)&#8319; as n grows without bound?", ["1", "2", "e", "&infin;"], 3,
          "This limit defines Euler&rsquo;s number e &asymp; 2.71828."),
        q(3, "How many different ways can 5 books be arranged on a shelf?", ["25", "60", "120", "3125"], 3,
          "The number of orderings of 5 distinct objects is 5! = 5 &times; 4 &times; 3 &times; 2 &times; 1 = 120."),
        q(3, "What is the determinant of the matrix with rows (2, 3) and (1, 4)?", ["5", "8", "11", "&minus;5"], 1,
          "For a 2 &times; 2 matrix, det = ad &minus; bc = 2 &middot; 4 &minus; 3 &middot; 1 = 5."),
        q(3, "What is the sum of the geometric series 1 + 1/2 + 1/4 + 1/8 + &hellip;?", ["1.5", "2", "3", "It has no sum"], 2,
          "For |r| &lt; 1 the sum is a/(1 &minus; r) = 1/(1 &minus; 1/2) = 2.", no_session=True),
        q(3, "Which complex number is i&sup2;?", ["1", "&minus;1", "i", "&minus;i", "0"], 2,
          "By definition, i is a square root of &minus;1, so i&sup2; = &minus;1."),
    ],
    "PHY": [
        q(1, "What is the SI unit of force?", ["Joule", "Newton", "Watt", "Pascal"], 2,
          "One newton is the force that gives a 1 kg mass an acceleration of 1 m/s&sup2;."),
        q(1, "At sea level, at what temperature does pure water boil?", ["90 &deg;C", "100 &deg;C", "110 &deg;C", "212 &deg;C"], 2,
          "Water boils at 100 &deg;C (212 &deg;F) under a pressure of one atmosphere."),
        q(1, "A car travels 120 km in 2 hours. What is its average speed?", ["40 km/h", "60 km/h", "80 km/h", "240 km/h"], 2,
          "Average speed = distance / time = 120 km / 2 h = 60 km/h."),
        q(1, "Which of these is a good conductor of electricity?", ["Rubber", "Glass", "Copper", "Wood"], 3,
          "Metals such as copper have free electrons that carry the current."),
        q(1, "What does a thermometer measure?", ["Pressure", "Temperature", "Mass", "Humidity"], 2,
          "A thermometer measures temperature; pressure is measured with a barometer or a manometer."),
        q(1, "What is the approximate speed of light in a vacuum?", ["300 000 km/s", "30 000 km/s", "3 000 km/s", "340 m/s"], 1,
          "Light travels at about 3 &times; 10&#8312; m/s; 340 m/s is the speed of sound in air.", no_number=True),
        q(1, "Which form of energy does a stretched spring store?", ["Kinetic energy", "Elastic potential energy", "Thermal energy", "Nuclear energy"], 2,
          "A deformed spring stores elastic potential energy, &frac12;kx&sup2;."),
        q(1, "What is the unit of electrical resistance?", ["Ampere", "Volt", "Ohm", "Coulomb"], 3,
          "Resistance is measured in ohms (&Omega;)."),
        q(2, "A 2 kg object accelerates at 3 m/s&sup2;. What net force acts on it?", ["1.5 N", "5 N", "6 N", "9 N"], 3,
          "Newton&rsquo;s second law: F = m &middot; a = 2 kg &times; 3 m/s&sup2; = 6 N."),
        q(2, "In the circuit shown, a 12 V battery drives a current through a 4 &Omega; resistor. What is the current?", ["0.33 A", "3 A", "16 A", "48 A"], 2,
          "Ohm&rsquo;s law: I = V / R = 12 V / 4 &Omega; = 3 A.", image="circuit.png"),
        q(2, "A workshop lever like the one in the picture is a rigid bar that turns about a fixed pivot. "
          "A 40 N load sits 0.5 m from the pivot on one side, and the bar is to be held level by a single force "
          "applied straight down on the other side. Ignoring the weight of the bar itself, what force 2 m from "
          "the pivot on the other side balances it?", ["5 N", "10 N", "20 N", "80 N", "160 N"], 2,
          "Moments balance: 40 N &times; 0.5 m = F &times; 2 m, so F = 10 N.", image="forces & levers.png"),
        q(2, "What is the kinetic energy of a 1000 kg car moving at 10 m/s?", ["5 kJ", "10 kJ", "50 kJ", "100 kJ"], 3,
          "E&#8342; = &frac12;mv&sup2; = &frac12; &times; 1000 &times; 10&sup2; J = 50 000 J = 50 kJ."),
        q(2, "What is the frequency of a wave with a period of 0.02 s?", ["0.02 Hz", "20 Hz", "50 Hz", "200 Hz"], 3,
          "Frequency is the inverse of the period: f = 1 / 0.02 s = 50 Hz."),
        q(2, "An object is dropped from rest. Ignoring air resistance, how far does it fall in 2 s? (g = 10 m/s&sup2;)", ["10 m", "20 m", "40 m"], 2,
          "d = &frac12;gt&sup2; = &frac12; &times; 10 &times; 2&sup2; = 20 m.", skip3=True, extra_option="5 m"),
        q(2, "Two 6 &Omega; resistors are connected in parallel. What is their combined resistance?", ["3 &Omega;", "6 &Omega;", "12 &Omega;", "36 &Omega;"], 1,
          "1/R = 1/6 + 1/6 = 1/3, so R = 3 &Omega;. In parallel the total is &lt;i&gt;smaller&lt;/i&gt; than either resistor."),
        q(2, "Which quantity is conserved in every collision?", ["Kinetic energy", "Momentum", "Speed", "Temperature"], 2,
          "Momentum is conserved in all collisions; kinetic energy only in elastic ones.", no_session=True),
        q(2, "What power does a device use when 2 A flows through it at 230 V?", ["115 W", "232 W", "460 W", "920 W"], 3,
          "P = V &middot; I = 230 V &times; 2 A = 460 W."),
        q(3, "A satellite&rsquo;s orbital radius is doubled. By what factor does the gravitational force on it change?", ["1/2", "1/4", "2", "4"], 2,
          "Gravity follows an inverse-square law: doubling r divides the force by 2&sup2; = 4."),
        q(3, "What is the wavelength of a 100 MHz radio wave?", ["0.3 m", "3 m", "30 m", "300 m"], 2,
          "&lambda; = c / f = 3 &times; 10&#8312; m/s &divide; 10&#8312; Hz = 3 m."),
        q(3, "An ideal gas is compressed to half its volume at constant temperature. What happens to its pressure?", ["It halves", "It stays the same", "It doubles", "It quadruples"], 3,
          "Boyle&rsquo;s law: pV is constant at constant temperature, so halving V doubles p."),
        q(3, "What is the efficiency of a motor that uses 500 J to do 400 J of useful work?", ["20%", "40%", "80%", "125%"], 3,
          "Efficiency = useful output / input = 400 / 500 = 0.8, that is 80%."),
        q(3, "Which particle has no electric charge?", ["Proton", "Electron", "Neutron", "Positron", "Alpha particle"], 3,
          "The neutron is neutral; the proton and the positron are positive, the electron negative.", no_number=True),
        q(3, "A lens has a focal length of 0.25 m. What is its power?", ["0.25 D", "2.5 D", "4 D", "25 D"], 3,
          "Power in dioptres is the inverse of the focal length in metres: 1 / 0.25 = 4 D."),
    ],
    "CHE": [
        q(1, "What is the chemical symbol of sodium?", ["S", "So", "Na", "Sd"], 3,
          "Na comes from the Latin name &lt;i&gt;natrium&lt;/i&gt;."),
        q(1, "What is the chemical formula of water?", ["H&#8322;O", "HO&#8322;", "H&#8322;O&#8322;", "OH"], 1,
          "A water molecule has two hydrogen atoms and one oxygen atom; H&#8322;O&#8322; is hydrogen peroxide."),
        q(1, "What is the pH of a neutral solution at 25 &deg;C?", ["0", "5", "7", "14"], 3,
          "At 25 &deg;C a neutral solution has pH 7; below is acidic, above is basic."),
        q(1, "Which gas do plants take in for photosynthesis?", ["Oxygen", "Nitrogen", "Carbon dioxide", "Hydrogen"], 3,
          "Plants take in CO&#8322; and release O&#8322;."),
        q(1, "Which particle in an atom carries a negative charge?", ["Proton", "Neutron", "Electron", "Nucleus"], 3,
          "Electrons are negative, protons positive and neutrons neutral."),
        q(1, "Which of these is a noble gas?", ["Nitrogen", "Argon", "Chlorine", "Oxygen"], 2,
          "Argon belongs to group 18, the noble gases, which are very unreactive.", no_session=True),
        q(1, "What is the main gas in the Earth&rsquo;s atmosphere?", ["Oxygen", "Nitrogen", "Argon", "Carbon dioxide"], 2,
          "Nitrogen makes up about 78% of dry air; oxygen about 21%."),
        q(1, "What is the atomic number of carbon?", ["4", "6", "12", "14"], 2,
          "Carbon has 6 protons; 12 is the mass number of its commonest isotope."),
        q(2, "How many moles are there in 36 g of water? (M = 18 g/mol)", ["0.5 mol", "1 mol", "2 mol", "18 mol"], 3,
          "n = m / M = 36 g &divide; 18 g/mol = 2 mol."),
        q(2, "What kind of bond holds sodium chloride together?", ["Covalent", "Ionic", "Metallic", "Hydrogen bond"], 2,
          "Na gives an electron to Cl, and the ions Na&#8314; and Cl&#8315; attract each other."),
        q(2, "Balance the equation: _H&#8322; + _O&#8322; &rarr; _H&#8322;O. Which coefficients are right?", ["1, 1, 1", "2, 1, 2", "1, 2, 2", "2, 2, 1"], 2,
          "2H&#8322; + O&#8322; &rarr; 2H&#8322;O has four H and two O atoms on each side."),
        q(2, "The ring in the picture is benzene. What is its molecular formula?", ["C&#8326;H&#8326;", "C&#8326;H&#8321;&#8322;", "C&#8326;H&#8321;&#8324;"], 1,
          "Benzene has six carbon atoms, each bonded to one hydrogen atom: C&#8326;H&#8326;.", image="benzene.png", skip3=True,
          extra_option="C&#8325;H&#8325;"),
        q(2, "Which of these is a strong acid?", ["Acetic acid", "Carbonic acid", "Hydrochloric acid", "Citric acid"], 3,
          "HCl dissociates completely in water; the others are weak acids."),
        q(2, "What is the oxidation number of oxygen in most of its compounds?", ["&minus;2", "&minus;1", "+1", "+2"], 1,
          "Oxygen is usually &minus;2; in peroxides it is &minus;1.", no_number=True),
        q(2, "Which element has the electron configuration 1s&sup2; 2s&sup2; 2p&#8310; 3s&sup1;?", ["Neon", "Sodium", "Magnesium", "Potassium"], 2,
          "The configuration holds 11 electrons, the atomic number of sodium."),
        q(2, "What is produced when an acid reacts with a base?", ["Salt and water", "Only hydrogen", "An oxide", "A metal", "Carbon dioxide only"], 1,
          "Neutralisation: acid + base &rarr; salt + water."),
        q(3, "What volume does 1 mol of an ideal gas occupy at 0 &deg;C and 1 atm?", ["11.2 L", "22.4 L", "24.0 L", "44.8 L"], 2,
          "At standard temperature and pressure the molar volume is about 22.4 L."),
        q(3, "Which functional group defines an alcohol?", ["&ndash;COOH", "&ndash;OH", "&ndash;CHO", "&ndash;NH&#8322;"], 2,
          "Alcohols carry a hydroxyl group &ndash;OH bound to a saturated carbon atom."),
        q(3, "What is the pH of a 0.01 M solution of HCl?", ["1", "2", "10", "12"], 2,
          "HCl dissociates completely: [H&#8314;] = 10&#8315;&sup2; M, so pH = &minus;log(10&#8315;&sup2;) = 2."),
        q(3, "According to Le Chatelier&rsquo;s principle, what does raising the pressure favour in N&#8322; + 3H&#8322; &#8652; 2NH&#8323;?", ["The side with fewer gas molecules", "The side with more gas molecules", "Neither side", "Only the reverse reaction"], 1,
          "The right side has 2 molecules of gas against 4 on the left, so higher pressure favours ammonia."),
        q(3, "What is the hybridisation of carbon in methane?", ["sp", "sp&sup2;", "sp&sup3;", "sp&sup3;d"], 3,
          "Four equivalent sp&sup3; orbitals point to the corners of a tetrahedron (109.5&deg;).", no_session=True),
        q(3, "A catalyst speeds up a reaction by&hellip;", ["raising the temperature", "lowering the activation energy", "shifting the equilibrium", "increasing the yield"], 2,
          "A catalyst offers a path with a lower activation energy; it does &lt;b&gt;not&lt;/b&gt; move the equilibrium."),
    ],
    "BIO": [
        q(1, "Which organelle is known as the powerhouse of the cell?", ["Nucleus", "Ribosome", "Mitochondrion", "Golgi apparatus"], 3,
          "Mitochondria make most of the cell&rsquo;s ATP by cellular respiration."),
        q(1, "How many chambers does the human heart have?", ["2", "3", "4", "5"], 3,
          "Two atria and two ventricles."),
        q(1, "Which blood cells carry oxygen?", ["White blood cells", "Red blood cells", "Platelets", "Plasma cells"], 2,
          "Red blood cells carry oxygen bound to haemoglobin."),
        q(1, "What is the largest organ of the human body?", ["Liver", "Brain", "Skin", "Lungs"], 3,
          "The skin is the largest organ by area and by weight."),
        q(1, "What molecule carries genetic information in most living things?", ["ATP", "DNA", "Glucose", "Cholesterol"], 2,
          "DNA (deoxyribonucleic acid) holds the genetic code."),
        q(1, "What do herbivores eat?", ["Only meat", "Only plants", "Plants and meat", "Only fungi"], 2,
          "Herbivores feed on plants; carnivores on animals; omnivores on both.", no_number=True),
        q(1, "In the cell shown, which labelled structure holds the genetic material?", ["The nucleus", "The cell membrane", "The cytoplasm", "The vacuole"], 1,
          "The nucleus holds the chromosomes, made of DNA.", image="cell.png"),
        q(1, "Which gas do humans breathe out in greater amounts than they breathe in?", ["Oxygen", "Nitrogen", "Carbon dioxide", "Helium"], 3,
          "Cellular respiration produces CO&#8322;, which leaves the body through the lungs."),
        q(2, "Where does photosynthesis take place in a plant cell?", ["Mitochondria", "Chloroplasts", "Nucleus", "Cell wall"], 2,
          "Chloroplasts contain chlorophyll, which captures light energy."),
        q(2, "What is the complementary base of adenine in DNA?", ["Cytosine", "Guanine", "Thymine", "Uracil"], 3,
          "A pairs with T, and G pairs with C. In RNA, adenine pairs with uracil."),
        q(2, "How many chromosomes does a normal human body cell contain?", ["23", "44", "46", "48"], 3,
          "46 chromosomes in 23 pairs; gametes carry 23.", no_session=True),
        q(2, "Which type of cell division produces gametes?", ["Mitosis", "Meiosis", "Binary fission", "Budding"], 2,
          "Meiosis halves the chromosome number, giving haploid cells."),
        q(2, "Which enzyme in saliva begins the digestion of starch?", ["Pepsin", "Lipase", "Amylase", "Trypsin"], 3,
          "Salivary amylase breaks starch into smaller sugars such as maltose."),
        q(2, "Two parents heterozygous for one gene (Aa &times; Aa) have a child. What is the chance that it is aa?", ["0%", "25%", "50%", "75%"], 2,
          "The Punnett square gives AA : Aa : aa = 1 : 2 : 1, so aa has probability 1/4."),
        q(2, "Which part of the brain controls balance and coordination?", ["Cerebrum", "Cerebellum", "Medulla oblongata", "Hypothalamus"], 2,
          "The cerebellum coordinates movement and balance.", no_number=True),
        q(2, "What is the role of the xylem in plants?", ["Carry water and minerals", "Carry sugars", "Make food"], 1,
          "Xylem carries water and minerals up from the roots; phloem carries sugars.", skip3=True,
          extra_option="Anchor the roots"),
        q(3, "What is the main product of the Calvin cycle?", ["Oxygen", "ATP", "A three-carbon sugar (G3P)", "Water"], 3,
          "The Calvin cycle fixes CO&#8322; into glyceraldehyde-3-phosphate, from which glucose is built."),
        q(3, "Which structure of the nephron filters blood?", ["Loop of Henle", "Glomerulus", "Collecting duct", "Ureter"], 2,
          "The glomerulus, inside Bowman&rsquo;s capsule, filters the blood plasma."),
        q(3, "In which phase of mitosis do sister chromatids separate?", ["Prophase", "Metaphase", "Anaphase", "Telophase"], 3,
          "In anaphase the centromeres split and the chromatids move to opposite poles."),
        q(3, "Which hormone lowers the level of glucose in the blood?", ["Glucagon", "Insulin", "Adrenaline", "Cortisol", "Thyroxine"], 2,
          "Insulin, made by the &beta; cells of the pancreas, helps cells take in glucose."),
        q(3, "How many ATP molecules does glycolysis yield, net, per glucose molecule?", ["2", "4", "32", "38"], 1,
          "Glycolysis makes 4 ATP but uses 2, a net gain of 2 ATP.", no_session=True),
        q(3, "What does a codon consist of?", ["One nucleotide", "Two nucleotides", "Three nucleotides", "One amino acid"], 3,
          "A codon is a triplet of mRNA bases that codes for one amino acid or a stop signal."),
    ],
    "HIST&GEO": [
        q(1, "In which year did the Second World War end?", ["1918", "1939", "1945", "1950"], 3,
          "The war ended in 1945: in Europe in May, in Asia in September."),
        q(1, "What is the capital of France?", ["Lyon", "Paris", "Marseille", "Nice"], 2,
          "Paris has been the capital of France for most of its history."),
        q(1, "Which is the largest ocean on Earth?", ["Atlantic", "Indian", "Arctic", "Pacific"], 4,
          "The Pacific covers about a third of the Earth&rsquo;s surface."),
        q(1, "Which ancient civilisation built the pyramids of Giza?", ["The Romans", "The Egyptians", "The Greeks", "The Aztecs"], 2,
          "They were built by the ancient Egyptians about 4 500 years ago."),
        q(1, "On which continent is the Sahara Desert?", ["Asia", "Africa", "Australia", "South America"], 2,
          "The Sahara stretches across northern Africa."),
        q(1, "Who was the first person to walk on the Moon?", ["Yuri Gagarin", "Buzz Aldrin", "Neil Armstrong", "John Glenn"], 3,
          "Neil Armstrong stepped onto the Moon on 20 July 1969.", no_number=True),
        q(1, "Which line divides the Earth into the northern and southern hemispheres?", ["The Prime Meridian", "The Equator", "The Tropic of Cancer", "The Arctic Circle"], 2,
          "The Equator is the circle of latitude 0&deg;."),
        q(1, "The map shows the longest river in South America. Which is it?", ["The Amazon", "The Paran&aacute;", "The Orinoco", "The Magdalena"], 1,
          "The Amazon is the longest river of South America and carries the most water of any river.", image="map-rivers.png"),
        q(2, "In which year did Christopher Columbus first reach the Americas?", ["1453", "1492", "1517", "1588"], 2,
          "His first voyage reached the Bahamas on 12 October 1492."),
        q(2, "Which event is usually taken as the start of the French Revolution?", ["The storming of the Bastille", "The coronation of Napoleon", "The Battle of Waterloo", "The Treaty of Versailles"], 1,
          "The Bastille fell on 14 July 1789."),
        q(2, "Which mountain range separates Europe from Asia?", ["The Alps", "The Urals", "The Andes", "The Pyrenees"], 2,
          "The Ural Mountains are the usual boundary between Europe and Asia."),
        q(2, "Which empire did Julius Caesar&rsquo;s adopted heir, Augustus, become the first emperor of?", ["The Byzantine Empire", "The Roman Empire", "The Ottoman Empire", "The Persian Empire"], 2,
          "Augustus became the first Roman emperor in 27 BC."),
        q(2, "What was the Industrial Revolution&rsquo;s most important new source of power?", ["Wind", "The steam engine", "Electricity", "Nuclear power"], 2,
          "Steam engines, improved by James Watt, powered factories, trains and ships.", no_session=True),
        q(2, "Which country has the largest population in South America?", ["Argentina", "Colombia", "Brazil", "Peru"], 3,
          "Brazil has more than 200 million inhabitants."),
        q(2, "In which year did the Berlin Wall fall?", ["1961", "1985", "1989", "1991"], 3,
          "The wall was opened on 9 November 1989.", no_number=True),
        q(2, "Which strait separates Europe from Africa at its narrowest point?", ["The Bosporus", "The Strait of Gibraltar", "The Strait of Hormuz"], 2,
          "The Strait of Gibraltar is about 14 km wide at its narrowest.", skip3=True, extra_option="The Bering Strait"),
        q(3, "Which treaty formally ended the First World War with Germany?", ["The Treaty of Paris", "The Treaty of Versailles", "The Treaty of Utrecht", "The Treaty of Westphalia"], 2,
          "It was signed on 28 June 1919 in the Hall of Mirrors."),
        q(3, "What climate do Mediterranean regions have?", ["Hot dry summers, mild wet winters", "Cold all year", "Wet all year", "Monsoon rains in summer"], 1,
          "The Mediterranean climate has warm, dry summers and mild, rainy winters."),
        q(3, "Which dynasty ruled China when the Great Wall was largely rebuilt in its present form?", ["The Han", "The Tang", "The Ming", "The Qing", "The Song"], 3,
          "Most of the wall that stands today was built under the Ming dynasty (1368&ndash;1644)."),
        q(3, "What is a delta in physical geography?", ["A landform built of sediment at a river&rsquo;s mouth", "A deep valley cut by a glacier", "A volcanic crater lake", "A chain of coral islands"], 1,
          "Deltas form where a river slows down and drops its sediment, as the Nile does."),
        q(3, "Which document, signed in 1215, limited the power of the English king?", ["The Bill of Rights", "The Magna Carta", "The Petition of Right", "The Act of Union"], 2,
          "King John sealed the Magna Carta at Runnymede.", no_session=True),
        q(3, "What is the main reason for the seasons on Earth?", ["The tilt of the Earth&rsquo;s axis", "The distance from the Sun", "The Moon&rsquo;s phases", "Ocean currents"], 1,
          "The axis is tilted by about 23.5&deg;, so each hemisphere gets more direct sunlight in its summer."),
    ],
    "ENG": [
        q(1, "Which word is a noun?", ["Quickly", "Happiness", "Run", "Beautiful"], 2,
          "&lt;b&gt;Happiness&lt;/b&gt; names a thing (a feeling); the others are an adverb, a verb and an adjective."),
        q(1, "What is the past tense of &ldquo;go&rdquo;?", ["Goed", "Gone", "Went", "Going"], 3,
          "&ldquo;Go&rdquo; is irregular: go &ndash; went &ndash; gone."),
        q(1, "Which word is the opposite of &ldquo;ancient&rdquo;?", ["Old", "Modern", "Antique", "Historic"], 2,
          "&ldquo;Modern&rdquo; means belonging to the present or recent times."),
        q(1, "Choose the correct sentence.", ["She don&rsquo;t like tea.", "She doesn&rsquo;t like tea.", "She not like tea.", "She doesn&rsquo;t likes tea."], 2,
          "With he, she and it the negative is &ldquo;doesn&rsquo;t&rdquo; followed by the base form of the verb."),
        q(1, "What is the plural of &ldquo;child&rdquo;?", ["Childs", "Childes", "Children", "Childrens"], 3,
          "&ldquo;Child&rdquo; has an irregular plural: &ldquo;children&rdquo;.", no_number=True),
        q(1, "Which word is a synonym of &ldquo;big&rdquo;?", ["Tiny", "Large", "Narrow", "Short"], 2,
          "&ldquo;Large&rdquo; means the same as &ldquo;big&rdquo;."),
        q(1, "Fill in the gap: &ldquo;I have lived here ___ 2015.&rdquo;", ["for", "since", "from", "during"], 2,
          "Use &ldquo;since&rdquo; with a point in time and &ldquo;for&rdquo; with a length of time."),
        q(1, "Which punctuation mark ends a question?", ["A full stop", "A comma", "A question mark", "A colon"], 3,
          "A direct question ends with a question mark (?).", no_session=True),
        q(2, "Choose the correct form: &ldquo;If I ___ rich, I would travel the world.&rdquo;", ["am", "was", "were", "will be"], 3,
          "In the second conditional, &ldquo;were&rdquo; is used for every person in formal English."),
        q(2, "Which sentence is in the passive voice?", ["The cat chased the mouse.", "The mouse was chased by the cat.", "The cat is chasing the mouse.", "The mouse runs from the cat."], 2,
          "The passive is &ldquo;to be&rdquo; + past participle, with the doer introduced by &ldquo;by&rdquo;."),
        q(2, "What does the phrasal verb &ldquo;give up&rdquo; mean?", ["To donate", "To stop trying", "To lift", "To return"], 2,
          "&ldquo;To give up&rdquo; means to stop doing or trying something."),
        q(2, "Which word is spelled correctly?", ["Recieve", "Receive", "Receeve", "Receve"], 2,
          "The rule &ldquo;i before e, except after c&rdquo; gives &lt;i&gt;receive&lt;/i&gt;."),
        q(2, "Choose the correct relative pronoun: &ldquo;The woman ___ lives next door is a doctor.&rdquo;", ["which", "who", "whose", "whom"], 2,
          "Use &ldquo;who&rdquo; for people as the subject of the relative clause.", no_number=True),
        q(2, "What is the comparative of &ldquo;good&rdquo;?", ["Gooder", "More good", "Better", "Best"], 3,
          "&ldquo;Good&rdquo; is irregular: good &ndash; better &ndash; best."),
        q(2, "Which of these is a complete sentence?", ["The train left early.", "Running through the park.", "Because it was late."], 1,
          "A sentence needs a subject and a finite verb: &ldquo;The train left early.&rdquo;", skip3=True,
          extra_option="After the long meeting."),
        q(2, "Choose the correct tense: &ldquo;By the time we arrived, the film ___.&rdquo;", ["already started", "has already started", "had already started", "was already start"], 3,
          "The past perfect shows an action completed before another past action."),
        q(3, "What figure of speech is &ldquo;The wind whispered through the trees&rdquo;?", ["Simile", "Personification", "Hyperbole", "Alliteration"], 2,
          "Personification gives human actions, here whispering, to something that is not human."),
        q(3, "Which sentence uses the subjunctive correctly?", ["I suggest that he goes home.", "I suggest that he go home.", "I suggest that he went home.", "I suggest that he going home."], 2,
          "After verbs such as &ldquo;suggest&rdquo; formal English uses the base form: &ldquo;that he go&rdquo;."),
        q(3, "What is an oxymoron?", ["A pair of contradictory words, such as &ldquo;deafening silence&rdquo;", "An exaggeration", "A comparison using &ldquo;like&rdquo;", "A word that imitates a sound"], 1,
          "An oxymoron puts opposed words together for effect."),
        q(3, "Which word is closest in meaning to &ldquo;ubiquitous&rdquo;?", ["Rare", "Everywhere", "Ancient", "Hidden", "Fragile"], 2,
          "&ldquo;Ubiquitous&rdquo; means present, or seeming to be present, everywhere."),
        q(3, "Identify the error: &ldquo;Neither of the answers are correct.&rdquo;", ["&ldquo;Neither&rdquo; should be &ldquo;none&rdquo;", "&ldquo;are&rdquo; should be &ldquo;is&rdquo;", "&ldquo;answers&rdquo; should be &ldquo;answer&rdquo;", "There is no error"], 2,
          "&ldquo;Neither&rdquo; is singular in formal usage, so it takes &ldquo;is&rdquo;.", no_session=True),
        q(3, "What does the idiom &ldquo;to bite the bullet&rdquo; mean?", ["To eat quickly", "To face something unpleasant bravely", "To start a fight", "To make a mistake"], 2,
          "It means to accept a painful or difficult situation with courage."),
        q(3, "Which word is stressed on its second syllable?", ["Photograph", "Photographer", "Photographic", "Photocopy"], 2,
          "pho&middot;TO&middot;gra&middot;pher; the others are stressed on the first or third syllable."),
    ],
}


def build():
    questions = []
    next_id = 101
    for name, code in SUBJECTS:
        for index, item in enumerate(BANK[code]):
            options = [html.unescape(text) for text in item["options"]]
            assert 3 <= len(options) <= 5, item["statement"]
            entry = {"id": next_id, "asignatura": code, "dificultad": item["difficulty"],
                     "enunciado": html.unescape(item["statement"])}
            keys = ["opcion1", "opcion2", "opcion3", "opcion4", "opcion5"]
            if item.get("skip3"):
                # Four options with the third key left out; the right one is among the first two,
                # so it keeps its number whether or not the gap is closed.
                assert item["correct"] in (1, 2) and len(options) == 3
                options.append(html.unescape(item["extra_option"]))
                keys = ["opcion1", "opcion2", "opcion4", "opcion5"]
            else:
                assert len(options) >= 4, item["statement"]
            for key, text in zip(keys, options):
                entry[key] = text
            entry["correcta"] = item["correct"]
            if not item.get("no_number"):
                entry["numero"] = 1 + (next_id * 7) % 60
            if not item.get("no_session"):
                entry["convocatoria"] = SESSIONS[next_id % len(SESSIONS)]
            entry["comentario"] = item["comment"]
            if "image" in item:
                assert item["image"] in PICTURES
                entry["imagen"] = item["image"]
            questions.append(entry)
            next_id += 1
    subjects = [{"name": name, "code": code} for name, code in SUBJECTS]
    return {"subjects": subjects, "pictures": PICTURES, "questions": questions}


if __name__ == "__main__":
    bank = build()
    out = pathlib.Path(__file__).with_name("bank.json")
    out.write_text(json.dumps(bank, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    counts = {}
    for entry in bank["questions"]:
        counts[entry["dificultad"]] = counts.get(entry["dificultad"], 0) + 1
    print(f"{len(bank['questions'])} questions, by difficulty {dict(sorted(counts.items()))}")
