# Gate: a permit that can only be had on the other side.
story 7

chapter 0
backdrop 13
narrator hide: The north road ran up to a wall, and there it stopped.
Yan right: Halt! State your business, in block capitals.
Dun left: LUNCH.
Yan: Nobody passes the Gate without Form Nine.
Tao left: Can we have four, please?
Yan: Certainly. They are issued at the office.
Tao: And where's the office?
Yan: Just through the Gate.
Wen left: But then, in order to obtain the form, one would need...
Yan: Form Nine. You are quick, sir. It takes most people a week.
Yan alone: I am Gatekeeper Yan. In six years, not one irregular person has got past me.
Yan stays: Nor any regular one. It is a perfect record.
narrator dim: He shut the little hatch. It had a smaller hatch in it, and he shut that too.
Dun alone: Could lift it.
Wen right: No, Dun. This is paperwork. Stand back, all of you.
Tao: Wen, your eyes have gone all shiny.
Wen: Sixteen years I trained for this, and never knew.

chapter 1
backdrop 13
narrator: The queue had been there so long that it had a school.
Tao left: That man's growing beans up his luggage.
Wen right: Six hundred people. The lady at the front came to visit a baby, who can now read.
Dun left: Thin, all of them.
Tao right: Nobody dares leave to cook. They'd lose their place.
Jin right: Leave this to me. My good man, I have dropped an ingot. Oh look, another.
Yan left: Littering. That is Form Twelve.
Jin: I am attempting to bribe you!
Yan: Form Thirty. Through the Gate.
Jin: It didn't work. It has never not worked. I feel quite peculiar.
Tao left: Did an old lady come this way? How did she get through?
Yan right: Nobody got through. There was a laundry basket, which I have since had doubts about.
Wen left: What sort of doubts?
Yan: It told me to stand up straight.
Tao: Good old Granny. Right! If they can't come to the food...
Dun right: Food queues.
narrator hide: By nightfall, they had a griddle on wheels.

chapter 2
backdrop 13
narrator: What the queue needed was a dinner that could be eaten while holding a place.
Tao left: Batter, swirl, sauce, spring onion. Then roll it up, away from you.
Jin right: Mine has gone up my sleeve.
Tao: That's your third. You're getting better, it used to be the floor.
Dun right: Man at the back wants tofu. Came in spring.
Wen left: I have given everyone a numbered tile. They may now sit down, or even wash.
Tao right: They're cheering you!
Wen: It is only a list.
narrator dim: The smell of hot pancake climbed the wall, and went in at the smaller hatch.
Yan right: You there. Is that food licensed?
Tao left: No. Would you like one?
Yan: I may not accept gifts.
Tao: Then it's two coins.
Yan: I may not trade on duty.
Tao: When are you off duty?
Yan: When my relief comes. He is on this side, number ninety-one. He has no form.
Tao: You've been on duty for six years?
narrator hide: The hatch closed. Behind it, a stomach made an unauthorised remark.

chapter 3
backdrop 13
narrator: Wen asked to see the rule book. Nobody ever had.
Yan right: All of it? There are nine volumes. You are not making fun?
Wen left: Sir, I never make fun of an index.
Yan: Mind the corners. I iron it on Sundays.
backdrop 18
narrator: Wen read for three nights, with little cries of pleasure.
Tao left: Is it awful?
Wen right: It is beautiful. Every rule is somebody's accident. "No camels on the stairs."
Dun left: Poor camel.
Wen: And the early ones are so kind. Lamps for latecomers. A trough for dogs.
Tao: So where did it go wrong?
Wen: Six years ago the roof leaked, and they moved the office across the yard.
Tao: That's all? Nobody meant it?
Wen: Nobody ever does. They forgot to move the rule.
Tao: Then why doesn't Yan just say so?
Wen: Because if it is nonsense, he has wasted six years of six hundred lives.
Dun: Heavy.
Wen: I know something about keeping up a mistake. One needs to be let down gently.
narrator hide: He licked his thumb, and began on volume five.

chapter 4
backdrop 13
narrator: While Wen read, the others tried things.
Jin right: I have hired a very large kite.
Tao left: Does it steer?
Jin: I did not ask. Let go, Dun!
narrator dim: He rose beautifully, cleared the wall, and was blown back over it.
Yan left: Did you enter, sir?
Jin: Only from the waist down!
Yan: Half a Form Nine.
Tao right: What about the laundry basket? It worked for Granny.
Dun left: Tried it. Wore it.
Lark right: Morning! What's everyone waiting for?
Tao left: Lark! You came from the north side! How did you get through the wall?
Lark: What wall?
Tao: Could you show us the way you came?
Lark: Course! It's left at the volcano.
Dun: We'll wait.
narrator hide: Jin came down about teatime, in the beans.

chapter 5
backdrop 13
narrator: A notice appeared, announcing the yearly inspection of Lost Property.
Yan right: One umbrella. One camel, upstairs. One bowl, blue.
Tao left: That's ours! It fell out of the laundry!
Yan: It was placed on my desk. With braised sausage in it, and a spoon.
Tao: She cooked for you?
Yan: It was the last hot meal I had. I confiscated it slowly.
Tao: Was it good?
Yan: It was extremely salty. I drank the dog trough. But it was meant so well.
Tao: Granny never oversalted anything.
Yan: She watched my face while I ate. Then she said, "So that's that," and got in the basket.
Dun left: Tao?
Tao right: I'm all right. May I have the bowl?
Yan left: Lost property is returned at the office.
Tao: Just through the Gate.
Yan: I am sorry, miss. I do not know why I said that. It is not in the script.
Tao: What was in the sausage?
Yan: Sweet, sour, bitter, hot. My mother made it, on the other side of that hill.
narrator hide: From his window he could see her chimney. He had no Form Nine either.

chapter 6
backdrop 18
narrator: That night Tao braised sausage, and carried it to the foot of the wall.
Tao left: Gatekeeper! I'm abandoning this dish. It's a suspicious object.
Yan right: Then I am obliged to investigate it.
Tao: It may have accomplices. There's rice.
narrator dim: A basket came down on a string. For a while there was only the sound of duty.
Yan: It is very like hers. How did you know about the vinegar?
Tao: I asked number two hundred and six.
Yan: Who is that?
Tao: Your mother. She came round by the mountains, to bring you a scarf.
Yan: She is in the queue? Since when?
Tao: Two winters. She didn't like to push in.
Yan: I have called that number every morning. I never look up. It is easier.
Tao: You could open it, you know. It's only a bolt.
Yan: If I break one rule, I am just a man who kept his mother out in the snow.
Tao: And if there was a rule that let you?
Yan: Miss, I have prayed for one. But I have never got past volume eight.

chapter 7
backdrop 18
narrator: On the ninth night, the camp was woken by a scholar dancing.
Wen left: Four hundred and twelve! Four hundred and twelve!
Jin right: Is it a fire?
Wen: Volume nine! Two pages were stuck together with plum sauce!
Tao right: Read it!
Wen: "The Gate shall be opened for the carrying through of the Gatekeeper's dinner."
Dun right: One person.
Wen: It does not say how many! Nor how large a dinner!
Tao: How many people does it take to carry a pancake?
Wen: That, my dear Tao, depends entirely on the pancake.
Jin: You cannot mean... There are six hundred of them.
Wen: At a foot apiece.
Tao: I'd have to join them up as I go. We'd need forty sacks of flour.
Jin left: Something that can be solved with money! Oh, thank you. Thank you.
Dun: I'll roll.
Tao left: But will Yan accept it? He'll argue every word.
Wen right: I hope so. He must lose fairly, or it will be no use to him.
Tao: It's an examination, Wen. You're always sick before those.
Wen: So I am. How curious. I feel like a tiger.

chapter 8
backdrop 13
narrator: At dawn, a pancake six hundred feet long presented itself at the Gate.
Yan right: What is the meaning of this?
Wen left: Your dinner, sir. Rule four hundred and twelve.
Yan: ...It is genuine. But rule sixty forbids processions.
Wen: A procession has music. These people are merely humming.
Yan: Rule eighty-eight! No structure longer than a cart!
Wen: A structure is meant to last. See the case of the ice pagoda.
Yan: Dinner is in the evening!
Wen: You have not had one for six years. This is Tuesday's, from some time ago.
Yan: The goats?
Wen: Garnish.
Yan: Then there is only rule one, and I confess I have forgotten it. One starts at two.
Wen: It is on the cover, sir, under your thumb. "A gate is for letting people in."
narrator dim: The Gatekeeper moved his thumb. He stood looking for a good while.
Yan: I can find no objection. I have tried my best, have I not?
Wen: You were magnificent. It is the only examination I ever enjoyed.
Yan: Then you have passed, sir. You may all pass.
Dun left: Bolt's rusted. May I?
Yan: Please.
narrator hide: It opened with a groan like six years getting out of a chair.

chapter 9
backdrop 13
narrator: It took all morning for dinner to go through.
Yan right: Two hundred and five. Two hundred and... Hello, Mother.
narrator dim: Somebody very small put a scarf on him, and pulled it tight, and did not let go.
Tao left: Wen, what's that he gave you?
Wen right: A Form Nine. He has stamped it "Passed". I thought I might send it home.
Dun left: Frame it.
Yan: Miss! Your lost property. I have carried the office outside, to save trouble.
backdrop goods 3
narrator: It had been washed, labelled and, as far as possible, ironed.
backdrop 6
Tao: "Good."
Wen: "Without a good". A good what? Reason? Lawyer?
Jin left: Accountant.
Dun right: Breakfast.
Tao: Yan, did the basket say where it was going?
Yan: It asked the way to Pepper Alley. It wanted the doctor there.
Tao: A doctor.
Wen: It may have been a social call.
Tao: Let's walk a bit faster.
Yan: Will nobody help me with this pancake? I am obliged to eat it!
narrator hide: The queue, which had nowhere to be for the first time in years, sat down and helped.
