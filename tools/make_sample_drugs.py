#!/usr/bin/env python3
"""Writes data/drugs.csv: 12000 sample drugs for the program's drug database.

Scientific names are real generic names; trade names and companies are
invented. The output is the same on every run (fixed seed), so the committed
CSV can be regenerated and compared. The build itself never runs this script.

    python3 tools/make_sample_drugs.py [output.csv]
"""

import csv
import random
import sys
from pathlib import Path

SEED = 611_2024
COUNT = 12000
FIELD_WIDTH = 100  # bytes in Windows-1256

# generic name, classification path, strengths, kinds of product
GENERICS = [
    ("paracetamol", "Nervous system.Analgesics.Anilides", ["500mg", "1g", "120mg/5ml"], "tab syr supp"),
    ("ibuprofen", "Musculo-skeletal system.Anti-inflammatory.Propionic acid derivatives", ["200mg", "400mg", "600mg", "100mg/5ml"], "tab susp gel"),
    ("diclofenac sodium", "Musculo-skeletal system.Anti-inflammatory.Acetic acid derivatives", ["25mg", "50mg", "75mg/3ml", "1%"], "tab amp gel supp"),
    ("diclofenac potassium", "Musculo-skeletal system.Anti-inflammatory.Acetic acid derivatives", ["25mg", "50mg"], "tab sach"),
    ("naproxen", "Musculo-skeletal system.Anti-inflammatory.Propionic acid derivatives", ["250mg", "500mg"], "tab"),
    ("ketoprofen", "Musculo-skeletal system.Anti-inflammatory.Propionic acid derivatives", ["50mg", "100mg", "2.5%"], "cap gel amp"),
    ("meloxicam", "Musculo-skeletal system.Anti-inflammatory.Oxicams", ["7.5mg", "15mg"], "tab amp"),
    ("celecoxib", "Musculo-skeletal system.Anti-inflammatory.Coxibs", ["100mg", "200mg"], "cap"),
    ("tramadol hydrochloride", "Nervous system.Analgesics.Opioids", ["50mg", "100mg/2ml"], "cap amp"),
    ("acetylsalicylic acid", "Blood.Antithrombotic agents.Platelet aggregation inhibitors", ["75mg", "81mg", "100mg", "500mg"], "tab"),
    ("clopidogrel", "Blood.Antithrombotic agents.Platelet aggregation inhibitors", ["75mg"], "tab"),
    ("warfarin sodium", "Blood.Antithrombotic agents.Vitamin K antagonists", ["1mg", "3mg", "5mg"], "tab"),
    ("enoxaparin sodium", "Blood.Antithrombotic agents.Heparins", ["20mg", "40mg", "60mg", "80mg"], "syringe"),
    ("rivaroxaban", "Blood.Antithrombotic agents.Factor Xa inhibitors", ["10mg", "15mg", "20mg"], "tab"),
    ("amoxicillin", "Anti-infectives.Antibacterials.Penicillins", ["250mg", "500mg", "1g", "125mg/5ml", "250mg/5ml"], "cap tab susp"),
    ("amoxicillin + clavulanic acid", "Anti-infectives.Antibacterials.Penicillins", ["375mg", "625mg", "1g", "156mg/5ml", "457mg/5ml"], "tab susp vial"),
    ("ampicillin + sulbactam", "Anti-infectives.Antibacterials.Penicillins", ["375mg", "750mg", "1.5g"], "vial tab"),
    ("flucloxacillin", "Anti-infectives.Antibacterials.Penicillins", ["250mg", "500mg"], "cap susp"),
    ("cefalexin", "Anti-infectives.Antibacterials.Cephalosporins", ["250mg", "500mg", "250mg/5ml"], "cap susp"),
    ("cefuroxime", "Anti-infectives.Antibacterials.Cephalosporins", ["250mg", "500mg", "750mg", "125mg/5ml"], "tab susp vial"),
    ("ceftriaxone", "Anti-infectives.Antibacterials.Cephalosporins", ["250mg", "500mg", "1g", "2g"], "vial"),
    ("cefixime", "Anti-infectives.Antibacterials.Cephalosporins", ["200mg", "400mg", "100mg/5ml"], "cap susp"),
    ("azithromycin", "Anti-infectives.Antibacterials.Macrolides", ["250mg", "500mg", "200mg/5ml"], "tab cap susp"),
    ("clarithromycin", "Anti-infectives.Antibacterials.Macrolides", ["250mg", "500mg", "125mg/5ml"], "tab susp"),
    ("erythromycin", "Anti-infectives.Antibacterials.Macrolides", ["250mg", "500mg", "200mg/5ml"], "tab susp"),
    ("ciprofloxacin", "Anti-infectives.Antibacterials.Fluoroquinolones", ["250mg", "500mg", "750mg", "0.3%"], "tab eyedrops"),
    ("levofloxacin", "Anti-infectives.Antibacterials.Fluoroquinolones", ["250mg", "500mg", "750mg"], "tab vial"),
    ("moxifloxacin", "Anti-infectives.Antibacterials.Fluoroquinolones", ["400mg", "0.5%"], "tab eyedrops"),
    ("doxycycline", "Anti-infectives.Antibacterials.Tetracyclines", ["100mg"], "cap"),
    ("metronidazole", "Anti-infectives.Antibacterials.Imidazole derivatives", ["250mg", "500mg", "125mg/5ml"], "tab susp supp"),
    ("sulfamethoxazole + trimethoprim", "Anti-infectives.Antibacterials.Sulfonamides", ["480mg", "960mg", "240mg/5ml"], "tab susp"),
    ("nitrofurantoin", "Anti-infectives.Antibacterials.Nitrofuran derivatives", ["50mg", "100mg"], "cap"),
    ("gentamicin", "Anti-infectives.Antibacterials.Aminoglycosides", ["20mg/2ml", "80mg/2ml", "0.3%"], "amp eyedrops"),
    ("fusidic acid", "Dermatologicals.Antibiotics for topical use.Other", ["2%"], "cream oint"),
    ("mupirocin", "Dermatologicals.Antibiotics for topical use.Other", ["2%"], "oint"),
    ("fluconazole", "Anti-infectives.Antimycotics.Triazole derivatives", ["50mg", "150mg", "200mg"], "cap"),
    ("clotrimazole", "Dermatologicals.Antifungals.Imidazole derivatives", ["1%", "100mg", "500mg"], "cream vagtab"),
    ("miconazole", "Dermatologicals.Antifungals.Imidazole derivatives", ["2%"], "cream gel"),
    ("terbinafine", "Dermatologicals.Antifungals.Other", ["250mg", "1%"], "tab cream"),
    ("nystatin", "Alimentary tract.Antiinfectives for oral use.Antibiotics", ["100000IU/ml"], "susp"),
    ("acyclovir", "Anti-infectives.Antivirals.Nucleosides", ["200mg", "400mg", "800mg", "5%"], "tab cream"),
    ("valacyclovir", "Anti-infectives.Antivirals.Nucleosides", ["500mg", "1g"], "tab"),
    ("oseltamivir", "Anti-infectives.Antivirals.Neuraminidase inhibitors", ["75mg"], "cap"),
    ("albendazole", "Antiparasitic products.Anthelmintics.Benzimidazole derivatives", ["200mg", "400mg", "100mg/5ml"], "tab susp"),
    ("mebendazole", "Antiparasitic products.Anthelmintics.Benzimidazole derivatives", ["100mg", "100mg/5ml"], "tab susp"),
    ("nitazoxanide", "Antiparasitic products.Antiprotozoals.Other", ["500mg", "100mg/5ml"], "tab susp"),
    ("omeprazole", "Alimentary tract.Acid related disorders.Proton pump inhibitors", ["20mg", "40mg"], "cap vial"),
    ("esomeprazole", "Alimentary tract.Acid related disorders.Proton pump inhibitors", ["20mg", "40mg"], "tab cap vial"),
    ("pantoprazole", "Alimentary tract.Acid related disorders.Proton pump inhibitors", ["20mg", "40mg"], "tab vial"),
    ("lansoprazole", "Alimentary tract.Acid related disorders.Proton pump inhibitors", ["15mg", "30mg"], "cap"),
    ("famotidine", "Alimentary tract.Acid related disorders.H2-receptor antagonists", ["20mg", "40mg"], "tab"),
    ("aluminium hydroxide + magnesium hydroxide", "Alimentary tract.Acid related disorders.Antacids", ["200ml"], "susp tab"),
    ("domperidone", "Alimentary tract.Propulsives.Dopamine antagonists", ["10mg", "5mg/5ml"], "tab susp"),
    ("metoclopramide", "Alimentary tract.Propulsives.Dopamine antagonists", ["10mg", "10mg/2ml"], "tab amp"),
    ("ondansetron", "Alimentary tract.Antiemetics.Serotonin antagonists", ["4mg", "8mg", "8mg/4ml"], "tab amp"),
    ("hyoscine butylbromide", "Alimentary tract.Antispasmodics.Belladonna alkaloids", ["10mg", "20mg/ml"], "tab amp"),
    ("mebeverine", "Alimentary tract.Antispasmodics.Synthetic anticholinergics", ["135mg", "200mg"], "tab cap"),
    ("loperamide", "Alimentary tract.Antidiarrheals.Antipropulsives", ["2mg"], "cap"),
    ("lactulose", "Alimentary tract.Laxatives.Osmotic laxatives", ["3.3g/5ml"], "syr"),
    ("bisacodyl", "Alimentary tract.Laxatives.Contact laxatives", ["5mg", "10mg"], "tab supp"),
    ("oral rehydration salts", "Alimentary tract.Antidiarrheals.Electrolytes", ["4.2g"], "sach"),
    ("metformin hydrochloride", "Alimentary tract.Drugs used in diabetes.Biguanides", ["500mg", "850mg", "1000mg"], "tab"),
    ("gliclazide", "Alimentary tract.Drugs used in diabetes.Sulfonylureas", ["30mg", "60mg", "80mg"], "tab"),
    ("glimepiride", "Alimentary tract.Drugs used in diabetes.Sulfonylureas", ["1mg", "2mg", "3mg", "4mg"], "tab"),
    ("sitagliptin", "Alimentary tract.Drugs used in diabetes.DPP-4 inhibitors", ["50mg", "100mg"], "tab"),
    ("vildagliptin + metformin", "Alimentary tract.Drugs used in diabetes.Combinations", ["50/850mg", "50/1000mg"], "tab"),
    ("empagliflozin", "Alimentary tract.Drugs used in diabetes.SGLT2 inhibitors", ["10mg", "25mg"], "tab"),
    ("insulin glargine", "Alimentary tract.Drugs used in diabetes.Insulins long-acting", ["100IU/ml"], "pen vial"),
    ("insulin aspart", "Alimentary tract.Drugs used in diabetes.Insulins fast-acting", ["100IU/ml"], "pen vial"),
    ("atorvastatin", "Cardiovascular system.Lipid modifying agents.Statins", ["10mg", "20mg", "40mg", "80mg"], "tab"),
    ("rosuvastatin", "Cardiovascular system.Lipid modifying agents.Statins", ["5mg", "10mg", "20mg", "40mg"], "tab"),
    ("simvastatin", "Cardiovascular system.Lipid modifying agents.Statins", ["10mg", "20mg", "40mg"], "tab"),
    ("fenofibrate", "Cardiovascular system.Lipid modifying agents.Fibrates", ["145mg", "200mg", "267mg"], "cap tab"),
    ("amlodipine", "Cardiovascular system.Calcium channel blockers.Dihydropyridines", ["5mg", "10mg"], "tab"),
    ("nifedipine", "Cardiovascular system.Calcium channel blockers.Dihydropyridines", ["10mg", "20mg", "30mg"], "cap tab"),
    ("bisoprolol", "Cardiovascular system.Beta blocking agents.Selective", ["2.5mg", "5mg", "10mg"], "tab"),
    ("atenolol", "Cardiovascular system.Beta blocking agents.Selective", ["25mg", "50mg", "100mg"], "tab"),
    ("propranolol", "Cardiovascular system.Beta blocking agents.Non-selective", ["10mg", "40mg"], "tab"),
    ("carvedilol", "Cardiovascular system.Beta blocking agents.Alpha and beta", ["6.25mg", "12.5mg", "25mg"], "tab"),
    ("captopril", "Cardiovascular system.Renin-angiotensin system.ACE inhibitors", ["25mg", "50mg"], "tab"),
    ("enalapril", "Cardiovascular system.Renin-angiotensin system.ACE inhibitors", ["5mg", "10mg", "20mg"], "tab"),
    ("lisinopril", "Cardiovascular system.Renin-angiotensin system.ACE inhibitors", ["5mg", "10mg", "20mg"], "tab"),
    ("losartan potassium", "Cardiovascular system.Renin-angiotensin system.Angiotensin II antagonists", ["25mg", "50mg", "100mg"], "tab"),
    ("valsartan", "Cardiovascular system.Renin-angiotensin system.Angiotensin II antagonists", ["80mg", "160mg", "320mg"], "tab"),
    ("valsartan + hydrochlorothiazide", "Cardiovascular system.Renin-angiotensin system.Combinations", ["80/12.5mg", "160/12.5mg", "160/25mg"], "tab"),
    ("candesartan", "Cardiovascular system.Renin-angiotensin system.Angiotensin II antagonists", ["8mg", "16mg", "32mg"], "tab"),
    ("furosemide", "Cardiovascular system.Diuretics.High-ceiling diuretics", ["40mg", "20mg/2ml"], "tab amp"),
    ("hydrochlorothiazide", "Cardiovascular system.Diuretics.Thiazides", ["25mg", "50mg"], "tab"),
    ("spironolactone", "Cardiovascular system.Diuretics.Aldosterone antagonists", ["25mg", "50mg", "100mg"], "tab"),
    ("digoxin", "Cardiovascular system.Cardiac therapy.Cardiac glycosides", ["0.25mg"], "tab"),
    ("isosorbide mononitrate", "Cardiovascular system.Cardiac therapy.Organic nitrates", ["20mg", "40mg", "60mg"], "tab"),
    ("trimetazidine", "Cardiovascular system.Cardiac therapy.Other", ["20mg", "35mg"], "tab"),
    ("levothyroxine sodium", "Systemic hormonal preparations.Thyroid therapy.Thyroid hormones", ["25mcg", "50mcg", "100mcg"], "tab"),
    ("carbimazole", "Systemic hormonal preparations.Thyroid therapy.Antithyroid preparations", ["5mg", "20mg"], "tab"),
    ("prednisolone", "Systemic hormonal preparations.Corticosteroids.Glucocorticoids", ["5mg", "20mg", "15mg/5ml"], "tab syr"),
    ("dexamethasone", "Systemic hormonal preparations.Corticosteroids.Glucocorticoids", ["0.5mg", "8mg/2ml"], "tab amp"),
    ("hydrocortisone", "Dermatologicals.Corticosteroids.Weak", ["1%"], "cream oint"),
    ("betamethasone valerate", "Dermatologicals.Corticosteroids.Potent", ["0.1%"], "cream oint"),
    ("mometasone furoate", "Dermatologicals.Corticosteroids.Potent", ["0.1%", "50mcg"], "cream nasal"),
    ("salbutamol", "Respiratory system.Drugs for obstructive airway diseases.Beta2 agonists", ["2mg/5ml", "100mcg", "4mg"], "syr inhaler tab"),
    ("budesonide", "Respiratory system.Drugs for obstructive airway diseases.Glucocorticoids", ["0.5mg/2ml", "200mcg"], "nebule inhaler"),
    ("salmeterol + fluticasone", "Respiratory system.Drugs for obstructive airway diseases.Combinations", ["25/125mcg", "50/250mcg", "50/500mcg"], "inhaler"),
    ("montelukast", "Respiratory system.Drugs for obstructive airway diseases.Leukotriene antagonists", ["4mg", "5mg", "10mg"], "tab sach"),
    ("theophylline", "Respiratory system.Drugs for obstructive airway diseases.Xanthines", ["200mg", "300mg"], "tab"),
    ("ambroxol", "Respiratory system.Cough and cold preparations.Mucolytics", ["30mg", "15mg/5ml"], "tab syr"),
    ("acetylcysteine", "Respiratory system.Cough and cold preparations.Mucolytics", ["200mg", "600mg"], "sach efftab"),
    ("dextromethorphan", "Respiratory system.Cough and cold preparations.Cough suppressants", ["15mg/5ml"], "syr"),
    ("guaifenesin", "Respiratory system.Cough and cold preparations.Expectorants", ["100mg/5ml"], "syr"),
    ("loratadine", "Respiratory system.Antihistamines.Other", ["10mg", "5mg/5ml"], "tab syr"),
    ("desloratadine", "Respiratory system.Antihistamines.Other", ["5mg", "2.5mg/5ml"], "tab syr"),
    ("cetirizine", "Respiratory system.Antihistamines.Piperazine derivatives", ["10mg", "5mg/5ml"], "tab syr"),
    ("fexofenadine", "Respiratory system.Antihistamines.Other", ["120mg", "180mg"], "tab"),
    ("chlorphenamine", "Respiratory system.Antihistamines.Substituted alkylamines", ["4mg", "2mg/5ml"], "tab syr"),
    ("xylometazoline", "Respiratory system.Nasal preparations.Sympathomimetics", ["0.05%", "0.1%"], "nasal"),
    ("sertraline", "Nervous system.Psychoanaleptics.SSRIs", ["50mg", "100mg"], "tab"),
    ("escitalopram", "Nervous system.Psychoanaleptics.SSRIs", ["10mg", "20mg"], "tab"),
    ("fluoxetine", "Nervous system.Psychoanaleptics.SSRIs", ["20mg"], "cap"),
    ("amitriptyline", "Nervous system.Psychoanaleptics.Tricyclic antidepressants", ["10mg", "25mg"], "tab"),
    ("olanzapine", "Nervous system.Psycholeptics.Antipsychotics", ["5mg", "10mg"], "tab"),
    ("risperidone", "Nervous system.Psycholeptics.Antipsychotics", ["1mg", "2mg", "4mg"], "tab"),
    ("alprazolam", "Nervous system.Psycholeptics.Anxiolytics", ["0.25mg", "0.5mg"], "tab"),
    ("carbamazepine", "Nervous system.Antiepileptics.Carboxamide derivatives", ["200mg", "400mg", "100mg/5ml"], "tab syr"),
    ("sodium valproate", "Nervous system.Antiepileptics.Fatty acid derivatives", ["200mg", "500mg", "200mg/5ml"], "tab syr"),
    ("levetiracetam", "Nervous system.Antiepileptics.Other", ["250mg", "500mg", "1000mg"], "tab"),
    ("pregabalin", "Nervous system.Antiepileptics.Other", ["75mg", "150mg", "300mg"], "cap"),
    ("gabapentin", "Nervous system.Antiepileptics.Other", ["300mg", "400mg"], "cap"),
    ("betahistine", "Nervous system.Antivertigo preparations.Other", ["8mg", "16mg", "24mg"], "tab"),
    ("sumatriptan", "Nervous system.Analgesics.Antimigraine preparations", ["50mg", "100mg"], "tab"),
    ("tamsulosin", "Genito urinary system.Urologicals.Alpha blockers", ["0.4mg"], "cap"),
    ("sildenafil", "Genito urinary system.Urologicals.Erectile dysfunction", ["25mg", "50mg", "100mg"], "tab"),
    ("tadalafil", "Genito urinary system.Urologicals.Erectile dysfunction", ["5mg", "10mg", "20mg"], "tab"),
    ("ferrous sulfate", "Blood.Antianemic preparations.Iron preparations", ["200mg"], "tab syr"),
    ("folic acid", "Blood.Antianemic preparations.Folic acid", ["0.5mg", "5mg"], "tab"),
    ("cyanocobalamin", "Blood.Antianemic preparations.Vitamin B12", ["1mg/ml"], "amp"),
    ("calcium carbonate + colecalciferol", "Alimentary tract.Mineral supplements.Calcium combinations", ["600mg/400IU", "1.25g/440IU"], "tab efftab"),
    ("colecalciferol", "Alimentary tract.Vitamins.Vitamin D", ["1000IU", "50000IU", "200000IU/ml"], "cap drops amp"),
    ("ascorbic acid", "Alimentary tract.Vitamins.Ascorbic acid", ["500mg", "1g"], "efftab tab"),
    ("zinc sulfate", "Alimentary tract.Mineral supplements.Zinc", ["20mg", "10mg/5ml"], "tab syr"),
    ("tobramycin", "Sensory organs.Ophthalmologicals.Antiinfectives", ["0.3%"], "eyedrops eyeoint"),
    ("timolol", "Sensory organs.Ophthalmologicals.Antiglaucoma preparations", ["0.25%", "0.5%"], "eyedrops"),
    ("latanoprost", "Sensory organs.Ophthalmologicals.Antiglaucoma preparations", ["0.005%"], "eyedrops"),
    ("sodium hyaluronate", "Sensory organs.Ophthalmologicals.Other", ["0.1%", "0.18%"], "eyedrops"),
    ("ciprofloxacin + dexamethasone", "Sensory organs.Otologicals.Corticosteroids and antiinfectives", ["0.3%/0.1%"], "eardrops"),
    ("lidocaine", "Nervous system.Anesthetics.Local amides", ["2%", "5%"], "amp gel"),
    ("benzoyl peroxide", "Dermatologicals.Anti-acne preparations.Peroxides", ["2.5%", "5%"], "gel"),
    ("adapalene", "Dermatologicals.Anti-acne preparations.Retinoids", ["0.1%"], "gel cream"),
    ("permethrin", "Antiparasitic products.Ectoparasiticides.Pyrethrines", ["1%", "5%"], "cream lotion"),
    ("silver sulfadiazine", "Dermatologicals.Chemotherapeutics for topical use.Sulfonamides", ["1%"], "cream"),
    ("allopurinol", "Musculo-skeletal system.Antigout preparations.Xanthine oxidase inhibitors", ["100mg", "300mg"], "tab"),
    ("colchicine", "Musculo-skeletal system.Antigout preparations.Other", ["0.5mg", "1mg"], "tab"),
    ("alendronic acid", "Musculo-skeletal system.Bone diseases.Bisphosphonates", ["70mg"], "tab"),
    ("orphenadrine + paracetamol", "Musculo-skeletal system.Muscle relaxants.Combinations", ["35/450mg"], "tab"),
    ("methocarbamol", "Musculo-skeletal system.Muscle relaxants.Carbamic acid esters", ["500mg", "750mg"], "tab"),
    ("medroxyprogesterone", "Genito urinary system.Sex hormones.Progestogens", ["5mg", "10mg", "150mg/ml"], "tab vial"),
    ("dydrogesterone", "Genito urinary system.Sex hormones.Progestogens", ["10mg"], "tab"),
    ("clomifene", "Genito urinary system.Sex hormones.Ovulation stimulants", ["50mg"], "tab"),
]

# product kind -> (dosage form, how the trade name says it, price factor)
KINDS = {
    "tab": ("Tablet", ["{n} Tabs", "{n} F.C. Tabs", "{n} Tab."], 1.0),
    "efftab": ("Effervescent tablet", ["{n} Eff. Tabs"], 1.4),
    "vagtab": ("Vaginal tablet", ["{n} Vag. Tabs"], 1.5),
    "cap": ("Capsule", ["{n} Caps", "{n} Caps."], 1.1),
    "syr": ("Syrup", ["Syrup {v}ml", "Syr. {v}ml"], 0.9),
    "susp": ("Suspension", ["Susp. {v}ml", "Oral Susp {v}ml"], 1.0),
    "drops": ("Oral drops", ["Oral Drops {d}ml"], 0.8),
    "supp": ("Suppository", ["{s} Supp.", "{s} Suppositories"], 0.7),
    "amp": ("Injection", ["{a} Amp.", "{a} Amps I.M./I.V."], 1.3),
    "vial": ("Injection", ["1 Vial", "Vial I.V."], 2.5),
    "syringe": ("Injection", ["{a} Prefilled Syringes"], 6.0),
    "pen": ("Injection", ["{a} Pens 3ml", "Pen 3ml"], 9.0),
    "cream": ("Cream", ["Cream {g}g", "Topical Cream {g}g"], 0.8),
    "oint": ("Ointment", ["Oint. {g}g", "Ointment {g}g"], 0.8),
    "gel": ("Gel", ["Gel {g}g", "Topical Gel {g}g"], 0.9),
    "lotion": ("Lotion", ["Lotion {v}ml"], 0.9),
    "sach": ("Sachet", ["{n} Sachets", "{n} Sach."], 1.0),
    "eyedrops": ("Eye drops", ["Eye Drops {d}ml", "Eye Drops {d} ml"], 1.2),
    "eyeoint": ("Eye ointment", ["Eye Oint. 3.5g"], 1.2),
    "eardrops": ("Ear drops", ["Ear Drops {d}ml"], 1.1),
    "nasal": ("Nasal spray", ["Nasal Spray {d}ml", "Nasal Drops {d}ml"], 1.2),
    "inhaler": ("Inhaler", ["Inhaler {p} Doses", "Diskus {p} Doses"], 4.0),
    "nebule": ("Inhalation solution", ["{a} Nebules 2ml"], 3.0),
}

# Invented names; none of them is meant to be a real product or company.
STEM_FIRST = ["Qel", "Zor", "Vam", "Tiv", "Nup", "Dax", "Yur", "Hom", "Pex", "Wim", "Jol", "Quv", "Xan",
              "Ulm", "Efr", "Ozb", "Ivr", "Raq", "Sof", "Kav", "Gim", "Lub", "Mez", "Bix", "Tez"]
STEM_MIDDLE = ["a", "e", "i", "o", "u", "ar", "en", "il", "or", "um", "ev", "aq"]
STEM_LAST = ["vran", "dexa", "tulin", "mira", "zanel", "lexor", "quin", "dorva", "pril", "stax", "vix", "nolix",
             "cetra", "ramo", "tiva", "moxa", "zolin", "baqet", "dinor", "fyl", "grix", "hadol", "kuma", "sybe"]
PACK_SIZES = [10, 14, 20, 21, 28, 30, 40, 50, 100]

COMPANIES_LATIN = [
    "Varqelle Pharma", "Nudrisa Laboratories", "Orvenda Medical", "Talmizo Pharmaceuticals", "Kesmira Drug Co.",
    "Zuheira Pharma", "Ilvanto Labs", "Marqusa Healthcare", "Dovrena Pharma Industries", "Yalmeed Industries",
    "Quorbeth Lifesciences", "Selvaqua Pharma", "Brennix Therapeutics", "Hazmora Medical Industries",
    "Pelquin Laboratories", "Tuvessa Pharma", "Ramtiqa Drug Industries", "Exolvar Pharmaceuticals",
    "Gavrilda Labs", "Jemquar Health", "Novaqim Pharma", "Ostelvia Industries", "Caprenzo Medical",
    "Wendiqa Pharmaceuticals", "Lumqara Labs", "Fitrana Pharma Co.", "Adlevo Biotech", "Sorquin Generics",
]
COMPANIES_ARABIC = [
    "شركة فارقيل للأدوية", "مختبرات نودريسا", "الشركة العربية لصناعة الدواء زهيرة", "يلميد للصناعات الدوائية",
    "شركة كيسميرا للأدوية والمستلزمات الطبية", "مصنع تالميزو للمستحضرات الصيدلانية", "دوفرينا فارما",
    "شركة الحزمورة للصناعات الطبية", "مختبرات رامتيقة", "شركة فطرانة للأدوية",
]
# Licensors and distributors: the second company text that the company search also looks at.
SECOND_COMPANIES = [
    "Under licence from Quorbeth AG", "Distributed by Selvaqua Trading", "Licensed by Marqusa Intl.",
    "بترخيص من شركة أوستلفيا", "توزيع شركة الوادي الأخضر للتجارة", "Imported by Ramtiqa Trading",
    "Packed by Lumqara Labs",
]

# A few texts that fill their 100-byte fields almost to the end.
LONG_TRADE_NAMES = [
    "Qelvoran Extended Release 750mg Film Coated Tablets Hospital Pack 100 Tabs In Aluminium Blisters",
    "Zorilquin Paediatric Sugar Free Oral Suspension 250mg/5ml Strawberry Flavour Bottle 100ml + Syringe",
    "Tivendorva Forte Combination Pack 28 Tabs + 28 Caps For Four Weeks Of Treatment Calendar Blister",
    "شراب قيلفوران للأطفال خال من السكر بنكهة الفراولة عبوة مائة وعشرين مللي مع ملعقة قياس وغطاء أمان",
    "Mezarvix 5mg/160mg/12.5mg Triple Combination Film Coated Tablets 30 Tabs Starter Pack Patient Card",
    "Bixendinor Long Acting Injectable Suspension 150mg/ml Prefilled Syringe With Safety Needle 1 Pack",
]
LONG_SCIENTIFIC = "amlodipine besilate + valsartan + hydrochlorothiazide + rosuvastatin calcium fixed combination"
LONG_COMPANY = "الشركة العربية المتحدة لصناعة الأدوية والمستحضرات الطبية والتجميلية ومستلزمات المستشفيات فرع 2"


def fits(text):
    return len(text.encode("cp1256")) <= FIELD_WIDTH


def make_stems(rng):
    stems = [a + b + c for a in STEM_FIRST for b in STEM_MIDDLE for c in STEM_LAST]
    rng.shuffle(stems)
    return stems


def price_for(rng, base, factor):
    # Whole pounds above 50; below that quarters, halves or cents.
    value = min(2500.0, max(0.75, base * factor * rng.uniform(0.8, 1.25)))
    r = rng.random()
    if value >= 50:
        value = round(value)
    elif r < 0.45:
        value = round(value * 4) / 4
    elif r < 0.8:
        value = round(value * 2) / 2
    else:
        value = round(value, 2)
    value = max(0.75, value)
    return f"{value:.2f}".rstrip("0").rstrip(".")


def strength_kind(strength):
    if "/5ml" in strength or "/ml" in strength or "/2ml" in strength or "/4ml" in strength:
        return "liquid"
    if "%" in strength:
        return "percent"
    return "dose"


# Which strengths a kind of product can carry.
KIND_STRENGTHS = {
    "tab": {"dose"}, "efftab": {"dose"}, "vagtab": {"dose"}, "cap": {"dose"}, "supp": {"dose"},
    "sach": {"dose"}, "inhaler": {"dose"}, "syr": {"liquid", "dose"}, "susp": {"liquid", "dose"},
    "drops": {"liquid", "dose"}, "amp": {"liquid", "dose"}, "vial": {"liquid", "dose"},
    "syringe": {"dose"}, "pen": {"liquid", "dose"}, "nebule": {"liquid", "dose"},
    "cream": {"percent", "dose"}, "oint": {"percent"}, "gel": {"percent", "dose"}, "lotion": {"percent"},
    "eyedrops": {"percent", "liquid"}, "eyeoint": {"percent"}, "eardrops": {"percent"},
    "nasal": {"percent", "dose"},
}


def product_name(rng, stem, strength, kind):
    form, patterns, _ = KINDS[kind]
    pattern = rng.choice(patterns)
    text = pattern.format(n=rng.choice(PACK_SIZES), v=rng.choice([60, 100, 120, 125, 150, 200]),
                          d=rng.choice([5, 10, 15, 20]), s=rng.choice([5, 6, 10]), a=rng.choice([1, 3, 5, 6, 10]),
                          g=rng.choice([15, 20, 30, 50]), p=rng.choice([60, 120, 200]))
    return f"{stem} {strength} {text}"


def make_rows(rng):
    stems = make_stems(rng)
    rows = []
    stem_index = 0
    while len(rows) < COUNT:
        generic, class_path, strengths, kinds = rng.choice(GENERICS)
        stem = stems[stem_index % len(stems)]
        if stem_index >= len(stems):
            stem += rng.choice([" Forte", " Plus", " Retard", " Junior", " Duo"])
        stem_index += 1
        company = rng.choice(COMPANIES_ARABIC) if rng.random() < 0.15 else rng.choice(COMPANIES_LATIN)
        # One price level for the product line: most packs are cheap, a few dear.
        base = 0.75 * (900 / 0.75) ** (rng.random() ** 2.2)
        for kind in kinds.split():
            fitting = [x for x in strengths if strength_kind(x) in KIND_STRENGTHS[kind]] or strengths[:1]
            for step, strength in enumerate(fitting):
                if len(fitting) > 1 and rng.random() < 0.3:
                    continue
                name = product_name(rng, stem, strength, kind)
                second = rng.choice(SECOND_COMPANIES) if rng.random() < 0.2 else ""
                price = price_for(rng, base * (1 + 0.35 * step), KINDS[kind][2])
                rows.append([name, generic, company, second, price, KINDS[kind][0], class_path])
    del rows[COUNT:]

    # Arabic trade names here and there, and the long texts at fixed places.
    for i in rng.sample(range(COUNT), 40):
        rows[i][0] = "أقراص " + rows[i][0] if rows[i][5] == "Tablet" else rows[i][0]
    for i, name in zip(rng.sample(range(COUNT), len(LONG_TRADE_NAMES)), LONG_TRADE_NAMES):
        rows[i][0] = name
    rows[rng.randrange(COUNT)][1] = LONG_SCIENTIFIC
    rows[rng.randrange(COUNT)][2] = LONG_COMPANY
    # The price range ends appear at least once.
    rows[rng.randrange(COUNT)][4] = "0.75"
    rows[rng.randrange(COUNT)][4] = "2500"

    for row in rows:
        for text in row:
            assert fits(text), text
    return rows


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "drugs.csv"
    rng = random.Random(SEED)
    rows = make_rows(rng)
    with open(out, "w", encoding="utf-8", newline="") as f:
        writer = csv.writer(f, lineterminator="\n")
        writer.writerow(["trade_name", "scientific_name", "company", "second_company", "price", "dosage_form",
                         "class_path"])
        writer.writerows(rows)
    print(f"{out}: {len(rows)} drugs")


if __name__ == "__main__":
    main()
